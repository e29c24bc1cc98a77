#pragma once
// The preference store every part of the game talks to. Start-up installs the store on disk;
// until then (and in tests that install none) an in-memory store serves, so nothing ever meets a
// missing store. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static int GetInt(std::string_view i_Key, int i_Default = 0);
    static float GetFloat(std::string_view i_Key, float i_Default = 0.0f);
    static std::string GetString(std::string_view i_Key, std::string_view i_Default = {});
    static void SetInt(std::string_view i_Key, int i_Value);
    static void SetFloat(std::string_view i_Key, float i_Value);
    static void SetString(std::string_view i_Key, std::string_view i_Value);
    static bool HasKey(std::string_view i_Key);
    static void DeleteKey(std::string_view i_Key);
    static void DeleteAll();

    // Replaces the installed store (null installs a fresh in-memory one).
    static void SetStore(std::unique_ptr<PreferenceStore> i_Store);
    static PreferenceStore& GetStore();
};

}  // namespace engine
