/*
 * Forwards each preference call to one process-wide store held in a function-local static. The
 * store is created on first use, so a read made before start-up installs anything lands in an
 * empty in-memory store and returns its default. SetStore swaps the store but carries no values
 * across.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {
namespace {
// A function-local static is built on the first call, so code that runs during static
// initialisation elsewhere can already use it.
std::unique_ptr<PreferenceStore>& InstalledStore() {
    static std::unique_ptr<PreferenceStore> s_Store;
    return s_Store;
}
}  // namespace

PreferenceStore& PlayerPrefs::GetStore() {
    auto& store = InstalledStore();
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    return *store;
}

// Destroys the old store, so a reference obtained earlier from GetStore must not be used
// afterwards.
void PlayerPrefs::SetStore(std::unique_ptr<PreferenceStore> i_Store) {
    // The old store is closed before the new one is used, so two handles never write one file.
    InstalledStore().reset();
    InstalledStore() = i_Store ? std::move(i_Store) : std::make_unique<MemoryPreferenceStore>();
}

int PlayerPrefs::GetInt(std::string_view i_Key, int i_Default) { return GetStore().GetInt(i_Key, i_Default); }
float PlayerPrefs::GetFloat(std::string_view i_Key, float i_Default) { return GetStore().GetFloat(i_Key, i_Default); }
std::string PlayerPrefs::GetString(std::string_view i_Key, std::string_view i_Default) {
    return GetStore().GetString(i_Key, i_Default);
}
void PlayerPrefs::SetInt(std::string_view i_Key, int i_Value) { GetStore().SetInt(i_Key, i_Value); }
void PlayerPrefs::SetFloat(std::string_view i_Key, float i_Value) { GetStore().SetFloat(i_Key, i_Value); }
void PlayerPrefs::SetString(std::string_view i_Key, std::string_view i_Value) { GetStore().SetString(i_Key, i_Value); }
bool PlayerPrefs::HasKey(std::string_view i_Key) { return GetStore().HasKey(i_Key); }
void PlayerPrefs::DeleteKey(std::string_view i_Key) { GetStore().DeleteKey(i_Key); }
void PlayerPrefs::DeleteAll() { GetStore().DeleteAll(); }

}  // namespace engine
