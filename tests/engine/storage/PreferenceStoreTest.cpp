// The contract every preference store keeps, run against the in-memory and the SQLite store.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/RetryingPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/storage/StorageTestDir.h"

namespace {

// One store to run the contract against. The name also becomes the suffix of the test names, so it
// must be unique and made of letters, digits or underscores.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<engine::PreferenceStore>(const std::filesystem::path&)> make;
};

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { m_Store = GetParam().make(m_Dir.Path() / "prefs.db"); }
    // A store on disk is closed and opened again, so values are read back from the file.
    void Reopen() {
        // The comparison is by exact name: a kind called anything else keeps its open store, since
        // a memory store would come back empty.
        if (std::string(GetParam().name) != "Sqlite") return;
        // The old store is let go first; assigning alone would open the file a second time while
        // the first store still held it.
        m_Store.reset();
        m_Store = GetParam().make(m_Dir.Path() / "prefs.db");
    }
    engine::PreferenceStore& Store() { return *m_Store; }

    // Declared before m_Store, so the store is destroyed, and its file closed, before the
    // directory object goes.
    storage_test::TempDir m_Dir;
    std::unique_ptr<engine::PreferenceStore> m_Store;
};

TEST_P(PreferenceStoreContract, AbsentKeysGiveTheDefault) {
    EXPECT_EQ(Store().GetInt("missing", 7), 7);
    EXPECT_EQ(Store().GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(Store().GetString("missing", "-1"), "-1");
    EXPECT_FALSE(Store().HasKey("missing"));
}

TEST_P(PreferenceStoreContract, ReadingAnotherTypeGivesTheDefault) {
    Store().SetInt("i", 5);
    Store().SetFloat("f", 1.5f);
    Store().SetString("s", "12");
    // Types are never converted on reading: the stored 5 does not come back as 5.0f, and the
    // caller's default is returned.
    EXPECT_EQ(Store().GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Store().GetString("i", "d"), "d");
    EXPECT_EQ(Store().GetInt("f", -1), -1);
    EXPECT_EQ(Store().GetString("f", "d"), "d");
    EXPECT_EQ(Store().GetInt("s", -1), -1);  // "12" is text, not a number
    EXPECT_EQ(Store().GetFloat("s", -1.0f), -1.0f);
    EXPECT_TRUE(Store().HasKey("s"));
}

TEST_P(PreferenceStoreContract, AWriteReplacesTheValueAndItsType) {
    Store().SetInt("k", 3);
    Store().SetString("k", "three");
    // A key holds a single value, so the earlier 3 is gone and does not resurface when the key is
    // read as an int again.
    EXPECT_EQ(Store().GetInt("k", -1), -1);
    EXPECT_EQ(Store().GetString("k"), "three");
    Store().SetFloat("k", 3.25f);
    EXPECT_EQ(Store().GetFloat("k"), 3.25f);
    EXPECT_EQ(Store().GetString("k", "gone"), "gone");
}

TEST_P(PreferenceStoreContract, ExtremeValuesRoundTripExactly) {
    Store().SetInt("min", INT_MIN);
    Store().SetInt("max", INT_MAX);
    // The floats are compared exactly after reopening. 0.1f has no exact binary form, -1.0e-30f
    // would vanish in text with few decimals, and 3.4e38f lies just below the largest float.
    Store().SetFloat("tenth", 0.1f);
    Store().SetFloat("tiny", -1.0e-30f);
    Store().SetFloat("big", 3.4e38f);
    Store().SetString("empty", "");
    Reopen();
    EXPECT_EQ(Store().GetInt("min", 0), INT_MIN);
    EXPECT_EQ(Store().GetInt("max", 0), INT_MAX);
    EXPECT_EQ(Store().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Store().GetFloat("tiny"), -1.0e-30f);
    EXPECT_EQ(Store().GetFloat("big"), 3.4e38f);
    EXPECT_EQ(Store().GetString("empty", "default"), "");
    EXPECT_TRUE(Store().HasKey("empty"));
}

// Keys and values that would change a statement if they were ever spliced into SQL text.
TEST_P(PreferenceStoreContract, KeysAndValuesAreStoredVerbatim) {
    // The text with an embedded nul is built with its length, 3 + 1 + 6 = 10, because a plain
    // literal would end at the nul.
    const std::string texts[] = {
        "it's \"quoted\"",
        "a;b;c",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "Ünïcødé 日本語 🎯",
        "line\nbreak\ttab\\back",
        std::string("nul\0inside", 10),
        "%s %d ?1 :key @v $x",
    };
    int i = 0;
    for (const std::string& t : texts) {
        Store().SetString(t, t);
        // Every text serves as a key twice, with a different number under each suffixed key, so
        // two keys confused with each other would show up as a wrong number.
        Store().SetInt(t + "#int", i++);
    }
    Reopen();
    // Restarted so that the numbers are expected in the order they were written.
    i = 0;
    for (const std::string& t : texts) {
        EXPECT_EQ(Store().GetString(t, "absent"), t) << t;
        EXPECT_EQ(Store().GetInt(t + "#int", -1), i++) << t;
    }
    EXPECT_TRUE(Store().HasKey("a;b;c"));
    // Keys match as a whole; the beginning of a stored key is not a key.
    EXPECT_FALSE(Store().HasKey("a;b"));
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    Store().SetInt("a", 1);
    Store().SetString("b", "2");
    Store().SetFloat("c", 3.0f);
    Store().DeleteKey("a");
    // Deleting a key that was never written is allowed and leaves the others alone.
    Store().DeleteKey("never-there");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("a", 9), 9);
    EXPECT_TRUE(Store().HasKey("b"));
    Store().DeleteAll();
    EXPECT_FALSE(Store().HasKey("b"));
    EXPECT_FALSE(Store().HasKey("c"));
    Store().SetInt("a", 4);  // still writable after clearing
    EXPECT_EQ(Store().GetInt("a"), 4);
}

// Runs every contract test once per store. The retrying store wraps a SQLite one that refuses
// nothing here, so it has to behave just like the store inside it. The memory store ignores the
// path.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(StoreKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<engine::PreferenceStore> {
                                    return std::make_unique<engine::MemoryPreferenceStore>();
                                }},
                      StoreKind{"Sqlite", [](const std::filesystem::path& p) -> std::unique_ptr<engine::PreferenceStore> {
                                    return std::make_unique<engine::SqlitePreferenceStore>(p);
                                }},
                      StoreKind{"Retrying", [](const std::filesystem::path& p) -> std::unique_ptr<engine::PreferenceStore> {
                                    return std::make_unique<engine::RetryingPreferenceStore>(
                                        std::make_unique<engine::SqlitePreferenceStore>(p));
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& i) { return std::string(i.param.name); });

}  // namespace
