/*
 * Runs LevelContentValidator on small content folders written to disk. The fixture points the
 * asset root at a temporary folder, writes two sound arenas and fills level lists that pass; a
 * test then spoils one thing and compares the file, position or text of the error that Check
 * returns. The asset root is shared by the whole process, so the fixture saves it and puts it
 * back. The last test leaves the fixture out and validates the shipped content.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "framework/GameConfig.h"
#include "framework/LevelContentValidator.h"
#include "framework/LevelsVariablesEditor.h"

namespace {

namespace fs = std::filesystem;
using CorvaneSDKSlim::LevelsVariablesEditor;

// A content folder of its own for each case, removed afterwards.
class LevelContentValidatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_PreviousRoot = engine::AssetDatabase::Root();
        // Process id and test name keep parallel runs and different tests out of each other's
        // files.
        m_Root = fs::temp_directory_path() /
                 ("arena-content-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "templates" / "arenas");
        engine::AssetDatabase::SetRoot(m_Root);
        Write("templates/arenas/Obstacles.json", R"({ "templates": [
            { "name": "Spawns", "children": [ { "name": "Player Pos" }, { "name": "AI Pos" } ] } ] })");
        Write("templates/arenas/Good.json", R"({ "name": "Arena_Good", "components": [ { "type": "Level" } ],
            "children": [ { "name": "Ground" }, { "name": "Marks", "children": [
              { "name": "Player Pos", "position": [0, 0.488, -2.6] }, { "name": "AI Pos" } ] } ] })");
        // This arena has no spawn names in its own text. They come from the Spawns template in
        // Obstacles.json, so it passes only if template references are followed.
        Write("templates/arenas/Nested.json", R"({ "name": "Arena_Nested", "components": [ { "type": "Level" } ],
            "children": [ { "template": "Spawns", "name": "Spawn Points" } ] })");
        ResetLevels();
    }
    // Kept apart from SetUp so that a table-driven test can undo the previous case. Variant
    // numbers index AllLevelStructures: Entry({1, 0}) offers Arena_Nested first, then Arena_Good.
    void ResetLevels() {
        levels.AllLevelStructures = {Structure("Arena_Good"), Structure("Arena_Nested")};
        levels.InitalLevels = {Entry({0}), Entry({1, 0})};
        levels.LoopedLevel = {Entry({1})};
    }
    void TearDown() override {
        engine::AssetDatabase::SetRoot(m_PreviousRoot);
        fs::remove_all(m_Root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before Check
    // reads it. The target directory must already exist, as a stream does not create one.
    void Write(const std::string& i_Path, const std::string& i_Text) { std::ofstream(m_Root / i_Path) << i_Text; }
    static LevelStructure Structure(const std::string& i_Template) {
        LevelStructure s;
        s.Level.name = i_Template;
        return s;
    }
    // The cast does no range check, which lets a test build an entry that points past the last
    // arena.
    static LevelNumbers Entry(std::vector<int> i_Variants) {
        LevelNumbers n;
        for (int v : i_Variants) n.LevelStructures.push_back(static_cast<eLevelStructures>(v));
        return n;
    }
    // The error Validate raises, or none.
    std::optional<engine::AssetError> Check() {
        try {
            // The second argument is the file name that errors about the level lists carry. Only
            // AssetError is caught; another exception would fail the test by itself.
            LevelContentValidator::Validate(levels, "config/GameConfig.json");
        } catch (const engine::AssetError& e) {
            return e;
        }
        return std::nullopt;
    }

    LevelsVariablesEditor levels;

private:
    fs::path m_Root;
    fs::path m_PreviousRoot;
};

TEST_F(LevelContentValidatorTest, AcceptsSpawnPointsAnywhereBelowTheArenaIncludingNestedTemplates) {
    EXPECT_FALSE(Check().has_value());
}

TEST_F(LevelContentValidatorTest, AnArenaWithoutPlayerPosIsAnErrorNamingTheFileAndTheName) {
    // No level list mentions this arena, yet it must be reported. The near miss "Player Position"
    // checks that a longer name does not count as a match.
    Write("templates/arenas/Broken.json", R"({ "name": "Arena_Broken", "components": [ { "type": "Level" } ],
        "children": [ { "name": "Player Position" }, { "name": "AI Pos" } ] })");
    const auto error = Check();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->File(), "templates/arenas/Broken.json");
    // The quotes belong to the search, so a message that only quoted "Player Position" would not
    // satisfy it.
    EXPECT_NE(std::string(error->what()).find("\"Player Pos\""), std::string::npos) << error->what();
}

TEST_F(LevelContentValidatorTest, NamesBoundByTheDamageComponentsMustExist) {
    struct Case {
        const char* text;
        const char* missing;
    };
    // Each text holds one component that binds a child its tree lacks. "Center" appears nowhere in
    // its text, because FracturedBody asks for that name without being told to.
    const Case cases[] = {
        {R"({ "name": "F", "components": [ { "type": "DismembermentManager", "MainBody": "Body" } ],
              "children": [ { "name": "Rig" } ] })", "Body"},
        {R"({ "name": "F", "components": [ { "type": "DismembermentManager",
              "m_Dismemberment": { "keyData": ["Head"], "valueData": ["Head Mesh"] } } ],
              "children": [ { "name": "Head" } ] })", "Head Mesh"},
        {R"({ "name": "F", "children": [ { "name": "Pieces", "components": [ { "type": "FracturedBody" } ] } ] })",
         "Center"},
        {R"({ "name": "F", "children": [ { "name": "Arm", "components": [
              { "type": "DismemberedBodyPart", "m_Part": "LUpperArm", "m_BrokenPart": "Loose Arm" } ] } ] })",
         "Loose Arm"},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same file, so only the current fault is on disk. It lies
        // outside the arenas folder, which shows that these checks are not limited to arenas.
        Write("templates/fighter.json", c.text);
        const auto error = Check();
        ASSERT_TRUE(error.has_value()) << c.missing;
        EXPECT_EQ(error->File(), "templates/fighter.json");
        EXPECT_NE(std::string(error->what()).find(std::string("\"") + c.missing + "\""), std::string::npos) << error->what();
    }
}

TEST_F(LevelContentValidatorTest, LevelListsMustNameArenasThatExist) {
    struct Case {
        const char* what;
        std::function<void(LevelsVariablesEditor&)> spoil;
        const char* position;
    };
    // The expected position points at the exact element. In Entry({1, 2}) variant 1 exists but 2
    // is past the two arenas, so the error names LevelStructures[1] of InitalLevels[1].
    const Case cases[] = {
        {"variant out of range", [](LevelsVariablesEditor& l) { l.InitalLevels[1] = Entry({1, 2}); },
         "Levels.InitalLevels[1].LevelStructures[1]"},
        {"entry without variants", [](LevelsVariablesEditor& l) { l.LoopedLevel[0] = Entry({}); },
         "Levels.LoopedLevel[0].LevelStructures"},
        {"no looped entry", [](LevelsVariablesEditor& l) { l.LoopedLevel.clear(); }, "Levels.LoopedLevel"},
        {"unknown template", [](LevelsVariablesEditor& l) { l.AllLevelStructures[1] = Structure("Arena_Missing"); },
         "Levels.AllLevelStructures[1].Level"},
    };
    for (const Case& c : cases) {
        // Without this the fault of the case before would still be in the lists and could be
        // reported first.
        ResetLevels();
        c.spoil(levels);
        const auto error = Check();
        ASSERT_TRUE(error.has_value()) << c.what;
        EXPECT_EQ(error->File(), "config/GameConfig.json") << c.what;
        EXPECT_EQ(error->Position(), c.position) << c.what;
    }
}

TEST_F(LevelContentValidatorTest, ATemplateWithoutALevelCannotBeAnArena) {
    Write("templates/arenas/Plain.json", R"({ "name": "Arena_Plain", "children": [ { "name": "Player Pos" } ] })");
    levels.AllLevelStructures[0] = Structure("Arena_Plain");
    const auto error = Check();
    ASSERT_TRUE(error.has_value());
    // The error is laid on the template's own file, not on the config whose list names it.
    EXPECT_EQ(error->File(), "templates/arenas/Plain.json");
}

TEST(LevelContentValidatorShippedTest, TheGamesOwnContentPasses) {
    engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
    // Drops a config that an earlier test may have installed, so that it cannot leak into this
    // check.
    CorvaneSDKSlim::GameConfig::ResetInstance();
    EXPECT_NO_THROW(LevelContentValidator::Validate());
}

}  // namespace
