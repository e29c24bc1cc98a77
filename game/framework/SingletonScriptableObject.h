#pragma once
// Configuration assets: one shared object per type, read on first use from its JSON file under
// config/ of the content folder (the file is named after the type) and never released. Fields the
// file leaves out keep the defaults of the type's constructor.
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"

namespace CorvaneSDKSlim {

template <class T>
class SingletonScriptableObject {
public:
    virtual ~SingletonScriptableObject() = default;

    // The shared asset, loaded on first use. A malformed file throws engine::AssetError; a
    // missing file yields null (start-up checks that every asset is present).
    static T* Instance() {
        if (!s_Instance) {
            const std::string path = std::string("config/") + T::kAssetName + ".json";
            if (!engine::AssetDatabase::Exists(path)) return nullptr;
            auto asset = std::make_unique<T>();
            engine::AssetDatabase::LoadInto(path, *asset);
            s_Instance = std::move(asset);
        }
        return s_Instance.get();
    }
    // Replaces the shared asset (tests, tools).
    static void SetInstance(std::unique_ptr<T> i_Asset) { s_Instance = std::move(i_Asset); }
    static void ResetInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<T> s_Instance;
};

}  // namespace CorvaneSDKSlim
