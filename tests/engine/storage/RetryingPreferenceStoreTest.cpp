// A store that refuses writes (a full disk, a locked or read-only database) never stops the game:
// refused values are read back from memory and saved again, together, once the disk takes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/RetryingPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageTestDir.h"

namespace {

// An in-memory store whose writes and commits can be refused on demand, as a full disk refuses.
class RefusingStore : public engine::MemoryPreferenceStore {
public:
    bool refuseWrites = false;
    bool refuseCommits = false;

    void SetInt(std::string_view i_Key, int i_Value) override {
        Check();
        MemoryPreferenceStore::SetInt(i_Key, i_Value);
    }
    void SetString(std::string_view i_Key, std::string_view i_Value) override {
        Check();
        MemoryPreferenceStore::SetString(i_Key, i_Value);
    }
    void CommitTransaction() override {
        if (refuseCommits) {
            MemoryPreferenceStore::RollbackTransaction();
            throw engine::StorageError("prefs.db", "database or disk is full");
        }
        MemoryPreferenceStore::CommitTransaction();
    }

private:
    void Check() const {
        if (refuseWrites) throw engine::StorageError("prefs.db", "database or disk is full");
    }
};

class RetryingStore : public ::testing::Test {
protected:
    RefusingStore* disk = nullptr;
    std::unique_ptr<engine::RetryingPreferenceStore> store;

    void SetUp() override {
        auto refusing = std::make_unique<RefusingStore>();
        disk = refusing.get();
        store = std::make_unique<engine::RetryingPreferenceStore>(std::move(refusing));
    }
};

TEST_F(RetryingStore, ARefusedWriteIsReadBackSaidOnceAndSavedWithTheNextWriteTheDiskTakes) {
    disk->refuseWrites = true;
    testing::internal::CaptureStderr();
    store->SetInt("CoinsAmount", 450);
    store->SetString("PlayerName", "Ana");
    store->DeleteKey("Old");
    const std::string refused = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store->GetInt("CoinsAmount"), 450);
    EXPECT_EQ(store->GetString("PlayerName"), "Ana");
    EXPECT_EQ(store->GetFloat("CoinsAmount", 7.0f), 7.0f);  // another type reads as the default
    EXPECT_FALSE(disk->HasKey("CoinsAmount"));
    EXPECT_EQ(std::count(refused.begin(), refused.end(), '\n'), 1) << refused;
    EXPECT_NE(refused.find("disk is full"), std::string::npos) << refused;

    disk->refuseWrites = false;
    testing::internal::CaptureStderr();
    store->SetInt("CurrentLevel", 3);
    const std::string saved = testing::internal::GetCapturedStderr();
    EXPECT_EQ(disk->GetInt("CoinsAmount"), 450);
    EXPECT_EQ(disk->GetString("PlayerName"), "Ana");
    EXPECT_EQ(disk->GetInt("CurrentLevel"), 3);
    EXPECT_EQ(store->KeptCount(), 0u);
    EXPECT_NE(saved.find("saved again"), std::string::npos) << saved;
}

TEST_F(RetryingStore, ATransactionWhoseCommitIsRefusedIsKeptWholeAndLandsWhole) {
    disk->SetInt("CoinsAmount", 500);
    disk->refuseCommits = true;
    testing::internal::CaptureStderr();
    store->BeginTransaction();
    store->SetInt("CoinsAmount", 200);
    store->SetInt("IsUnlockedSword", 1);
    EXPECT_NO_THROW(store->CommitTransaction());
    testing::internal::GetCapturedStderr();
    // Neither half reached the disk, and the game plays on as if both had.
    EXPECT_EQ(disk->GetInt("CoinsAmount"), 500);
    EXPECT_FALSE(disk->HasKey("IsUnlockedSword"));
    EXPECT_EQ(store->GetInt("CoinsAmount"), 200);
    EXPECT_EQ(store->GetInt("IsUnlockedSword"), 1);

    // Still refused: the retry is one transaction too, so nothing lands by halves.
    testing::internal::CaptureStderr();
    store->SetInt("CurrentLevel", 4);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(disk->GetInt("CoinsAmount"), 500);
    EXPECT_FALSE(disk->HasKey("CurrentLevel"));

    disk->refuseCommits = false;
    testing::internal::CaptureStderr();
    store->SetInt("CurrentLevel", 5);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(disk->GetInt("CoinsAmount"), 200);
    EXPECT_EQ(disk->GetInt("IsUnlockedSword"), 1);
    EXPECT_EQ(disk->GetInt("CurrentLevel"), 5);
}

TEST_F(RetryingStore, ARolledBackTransactionLeavesNothingInMemoryOrOnDisk) {
    disk->refuseWrites = true;
    testing::internal::CaptureStderr();
    store->BeginTransaction();
    store->SetInt("CoinsAmount", 10);
    store->RollbackTransaction();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store->HasKey("CoinsAmount"));
    EXPECT_EQ(store->KeptCount(), 0u);
}

// A database whose header asks for a newer writer opens for reading only: every write is refused.
TEST(RetryingSqliteStore, AReadOnlyDatabasePlaysOnWithTheValuesInMemory) {
    storage_test::TempDir dir;
    const auto path = dir.Path() / "prefs.db";
    { engine::SqlitePreferenceStore(path).SetInt("CurrentLevel", 2); }
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(18);
        f.put(static_cast<char>(3));  // write version 3: no writer of this library may write it
    }
    engine::RetryingPreferenceStore store(std::make_unique<engine::SqlitePreferenceStore>(path));
    EXPECT_EQ(store.GetInt("CurrentLevel"), 2);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(store.SetInt("CurrentLevel", 3));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.GetInt("CurrentLevel"), 3);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
