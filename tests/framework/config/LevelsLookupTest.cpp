/*
 * Checks how a stored level number is turned into a level entry, then into one of its variants,
 * then into an arena template. A hand-built table keeps the expected results independent of
 * shipped content: early levels have one variant, looped levels have three. Most tests pass the
 * level in explicitly, while the last one lets the lookup read it from a live storage component,
 * which needs a config instance, a preference store and a current scene set up around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/GameConfig.h"
#include "framework/LevelsVariablesEditor.h"
#include "services/StorageManager.h"

using CorvaneSDKSlim::LevelsVariablesEditor;

namespace {

// The order of i_Variants matters: a variant number is a position in this list.
LevelNumbers Entry(int i_Index, std::vector<eLevelStructures> i_Variants) {
    LevelNumbers n;
    n.Index = i_Index;
    n.LevelStructures = std::move(i_Variants);
    return n;
}

// 28 initial entries numbered 1..28 and 5 looped entries numbered 29..33, as the level tool
// numbers them; arena k's template is named "Arena<k>".
LevelsVariablesEditor MakeLevels() {
    LevelsVariablesEditor levels;
    for (int k = 0; k < 14; ++k) levels.AllLevelStructures.push_back({{{"Arena" + std::to_string(k)}}, {}});
    // Entry numbers start at 1 and arena indexes at 0, so entry 3 gets (3 - 1) % 14 = 2, which is
    // Arena2. Entry 15 wraps back to Arena0.
    for (int i = 1; i <= 28; ++i)
        levels.InitalLevels.push_back(Entry(i, {static_cast<eLevelStructures>((i - 1) % 14)}));
    // The enum names count from 1 while their values count from 0, so these variants lead to
    // Arena1, Arena4 and Arena8.
    for (int i = 29; i <= 33; ++i)
        levels.LoopedLevel.push_back(Entry(i, {eLevelStructures::Level_Structure_2, eLevelStructures::Level_Structure_5,
                                               eLevelStructures::Level_Structure_9}));
    return levels;
}

TEST(LevelsLookup, InitialListOnceThenLoopedListForEver) {
    const LevelsVariablesEditor levels = MakeLevels();
    struct Case {
        int storedLevel;
        int expectedIndex;
    };
    // Past 33 the five looped entries repeat: level 38 is 9 steps after 29, and 9 % 5 = 4 picks
    // entry 33, while level 39 gives 10 % 5 = 0 and entry 29 again. A stored level of 0 is served
    // by the first entry.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {28, 28}, {29, 29}, {33, 33}, {34, 29}, {38, 33}, {39, 29}};
    for (const Case& k : cases) {
        const LevelNumbers* entry = levels.GetLevelNumber(k.storedLevel);
        ASSERT_NE(entry, nullptr) << "level " << k.storedLevel;
        EXPECT_EQ(entry->Index, k.expectedIndex) << "level " << k.storedLevel;
    }
}

TEST(LevelsLookup, VariantsOfTheCurrentEntry) {
    const LevelsVariablesEditor levels = MakeLevels();
    struct Case {
        int storedLevel, variant;
        const char* expected;  // null: nothing
    };
    // Level 35 wraps to entry 30, so its variant 2 is Arena8 again. Variants of -1 and one past
    // the end must give null instead of reading outside the list.
    const Case cases[] = {
        {3, 0, "Arena2"},   {3, 1, nullptr},    {3, -1, nullptr},   {30, 0, "Arena1"},
        {30, 1, "Arena4"},  {30, 2, "Arena8"},  {30, 3, nullptr},   {35, 2, "Arena8"},
    };
    for (const Case& k : cases) {
        const engine::TemplateRef* data = levels.GetLevelData(k.storedLevel, k.variant);
        if (!k.expected) {
            EXPECT_EQ(data, nullptr) << "level " << k.storedLevel << " variant " << k.variant;
        } else {
            ASSERT_NE(data, nullptr) << "level " << k.storedLevel << " variant " << k.variant;
            EXPECT_EQ(data->name, k.expected) << "level " << k.storedLevel << " variant " << k.variant;
        }
    }
    EXPECT_EQ(levels.GetLevelStructureLength(3), 1);
    EXPECT_EQ(levels.GetLevelStructureLength(31), 3);
}

TEST(LevelsLookup, NoEntryBeyondTheInitialListWithoutALoopedList) {
    LevelsVariablesEditor levels = MakeLevels();
    levels.LoopedLevel.clear();
    EXPECT_NE(levels.GetLevelNumber(28), nullptr);
    EXPECT_EQ(levels.GetLevelNumber(29), nullptr);
    EXPECT_EQ(levels.GetLevelStructureLength(29), 0);
    EXPECT_EQ(levels.GetLevelData(29, 0), nullptr);
}

TEST(LevelsLookup, VariantNamingAMissingArenaGivesNothing) {
    LevelsVariablesEditor levels = MakeLevels();
    // Indexes 0 to 2 remain. Level 4 still has its entry, whose variant holds (4 - 1) % 14 = 3, so
    // the lookup has to check the arena list's size as well as the variant's.
    levels.AllLevelStructures.resize(3);
    EXPECT_NE(levels.GetLevelData(3, 0), nullptr);  // arena index 2
    EXPECT_EQ(levels.GetLevelData(4, 0), nullptr);  // arena index 3 is gone
}

TEST(LevelsLookup, CurrentLevelComesFromTheStorageManager) {
    engine::PlayerPrefs::SetStore(nullptr);  // a fresh in-memory store
    CorvaneSDKSlim::GameConfig::SetInstance(std::make_unique<CorvaneSDKSlim::GameConfig>());
    {
        // The scene lives in an inner block so that it and its storage component are destroyed
        // before the config instance is reset.
        engine::Scene scene;
        engine::Scene* saved = engine::Scene::Current();
        engine::Scene::SetCurrent(&scene);
        auto* storage = scene.CreateObject("Storage")->AddComponent<CorvaneSDKSlim::StorageManager>();
        storage->SetCurrentLevel(30);

        const LevelsVariablesEditor levels = MakeLevels();
        ASSERT_NE(levels.GetCurrentLevelNumber(), nullptr);
        EXPECT_EQ(levels.GetCurrentLevelNumber()->Index, 30);
        EXPECT_EQ(levels.GetCurrentLevelStructureLength(), 3);
        // With one argument the number is the variant and the level comes from storage: level 30,
        // variant 1 is Arena4.
        ASSERT_NE(levels.GetLevelData(1), nullptr);
        EXPECT_EQ(levels.GetLevelData(1)->name, "Arena4");
        EXPECT_EQ(levels.GetLevelData(3), nullptr);
        // Done while the scene is still alive, so that the global pointer is not left on a
        // destroyed object.
        engine::Scene::SetCurrent(saved);
    }
    CorvaneSDKSlim::GameConfig::ResetInstance();
    engine::PlayerPrefs::SetStore(nullptr);
}

}  // namespace
