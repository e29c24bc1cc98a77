/*
 * Checks that the global PlayerPrefs keeps values itself while no store is installed, and reads
 * and writes the installed store afterwards.
 */
#include <gtest/gtest.h>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

TEST(PlayerPrefs, ServesAnInMemoryStoreUntilOneIsInstalledAndReadsTheInstalledOne) {
    engine::PlayerPrefs::SetStore(nullptr);
    engine::PlayerPrefs::SetInt("before", 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("before"), 1);

    auto store = std::make_unique<engine::MemoryPreferenceStore>();
    store->SetString("PlayerName", "Bo");
    // Ownership moves to PlayerPrefs below, so this pointer may be used only until the store is
    // replaced at the end.
    engine::MemoryPreferenceStore* raw = store.get();
    engine::PlayerPrefs::SetStore(std::move(store));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("before"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), "Bo");
    engine::PlayerPrefs::SetFloat("f", 0.5f);
    EXPECT_EQ(raw->GetFloat("f"), 0.5f);
    engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(raw->Count(), 0u);
    engine::PlayerPrefs::SetStore(nullptr);
}

}  // namespace
