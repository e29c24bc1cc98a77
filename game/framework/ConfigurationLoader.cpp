#include "framework/ConfigurationLoader.h"

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "framework/GameConfig.h"
#include "framework/GameSettings.h"
#include "weapons/WeaponCatalogue.h"

namespace CorvaneSDKSlim {
namespace {

template <class T>
std::unique_ptr<T> Load() {
    auto asset = std::make_unique<T>();
    engine::AssetDatabase::LoadInto(std::string("config/") + T::kAssetName + ".json", *asset);
    return asset;
}

}  // namespace

void LoadConfiguration() {
    // Both are read before either is registered, so a failure leaves no half-loaded state.
    auto config = Load<GameConfig>();
    // Statistics are looked up by weapon on every use, so a table with a row missing must stop
    // start-up (a file without any table keeps the built-in defaults of every weapon).
    if (!config->GamePlay.WeaponParameters.WeaponStats.Empty())
        WeaponCatalogue::CheckStats(config->GamePlay.WeaponParameters.WeaponStats,
                                    std::string("config/") + GameConfig::kAssetName + ".json");
    auto settings = Load<GameSettings>();
    GameConfig::SetInstance(std::move(config));
    GameSettings::SetInstance(std::move(settings));
}

}  // namespace CorvaneSDKSlim
