#include "framework/ConfigurationLoader.h"

#include <memory>
#include <string>

#include "economy/ShopsData.h"
#include "engine/assets/AssetDatabase.h"
#include "framework/GameConfig.h"
#include "framework/GameSettings.h"
#include "weapons/WeaponCatalogue.h"

namespace CorvaneSDKSlim {
namespace {

template <class T>
std::unique_ptr<T> Load(const std::string& i_Name = T::kAssetName) {
    auto asset = std::make_unique<T>();
    engine::AssetDatabase::LoadInto("config/" + i_Name + ".json", *asset);
    return asset;
}

}  // namespace

void LoadConfiguration() {
    // All are read before any is registered, so a failure leaves no half-loaded state.
    auto config = Load<GameConfig>();
    // Statistics are looked up by weapon on every use, so a table with a row missing must stop
    // start-up (a file without any table keeps the built-in defaults of every weapon).
    if (!config->GamePlay.WeaponParameters.WeaponStats.Empty())
        WeaponCatalogue::CheckStats(config->GamePlay.WeaponParameters.WeaponStats,
                                    std::string("config/") + GameConfig::kAssetName + ".json");
    auto settings = Load<GameSettings>();
    // The shop catalogue the configuration names is checked playable as it is read; a
    // configuration naming none (a bare tuning file) leaves the catalogue to be read on first use.
    std::unique_ptr<ShopsData> shop;
    if (config->Shop.IsSet()) shop = Load<ShopsData>(config->Shop.name);
    GameConfig::SetInstance(std::move(config));
    GameSettings::SetInstance(std::move(settings));
    if (shop) ShopsData::SetInstance(std::move(shop));
}

}  // namespace CorvaneSDKSlim
