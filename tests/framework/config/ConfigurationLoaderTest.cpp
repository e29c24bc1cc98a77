/*
 * Tests how GameConfig and GameSettings are loaded from the config folder: defaults, partial
 * overrides, error texts, a missing file and switches tied to the build. The fixture points the
 * asset database at a temporary folder, a test writes its JSON there, and LoadError() turns a
 * failed load into text. Asset root and both instances are shared by the whole process, so they
 * are reset around each test. The last test loads the real content folder instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "framework/ConfigurationLoader.h"
#include "framework/DebugBuild.h"
#include "framework/GameConfig.h"
#include "framework/GameSettings.h"

using CorvaneSDKSlim::GameConfig;
using CorvaneSDKSlim::GameSettings;
using CorvaneSDKSlim::LoadConfiguration;

namespace {

// A content folder of its own, so each case controls exactly which files exist.
class ConfigurationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can put back the root that other tests in this process rely on.
        m_SavedRoot = engine::AssetDatabase::Root();
        // The process id and the test's name keep folders apart when several test processes run at
        // once.
        m_Root = std::filesystem::temp_directory_path() /
                 ("duel-config-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left under the same name; a stray file would
        // spoil the missing-file case.
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "config");
        engine::AssetDatabase::SetRoot(m_Root);
        // Drops instances loaded earlier, which would otherwise hide the files in the new folder.
        GameConfig::ResetInstance();
        GameSettings::ResetInstance();
    }
    void TearDown() override {
        // Instances go first, then the root is put back, and the folder is deleted last, when the
        // asset database no longer points to it.
        GameConfig::ResetInstance();
        GameSettings::ResetInstance();
        engine::AssetDatabase::SetRoot(m_SavedRoot);
        std::filesystem::remove_all(m_Root);
    }

    void Write(const std::string& i_Name, const std::string& i_Text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it. Binary mode keeps newlines as written.
        std::ofstream(m_Root / "config" / i_Name, std::ios::binary) << i_Text;
    }
    // The settings default to an empty object, so a test about the config alone still has a valid
    // second file.
    void WriteBoth(const std::string& i_Config, const std::string& i_Settings = "{}") {
        Write("GameConfig.json", i_Config);
        Write("GameSettings.json", i_Settings);
    }
    // The error LoadConfiguration raises, or "" when it loads.
    std::string LoadError() {
        // Catches asset errors alone; an exception of another type escapes and fails the test.
        try {
            LoadConfiguration();
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path m_SavedRoot;
    std::filesystem::path m_Root;
};

TEST_F(ConfigurationFixture, EmptyFilesGiveTheDocumentedDefaults) {
    WriteBoth("{}");
    // Stops here if loading failed, because both instances are dereferenced next.
    ASSERT_EQ(LoadError(), "");
    const GameConfig& c = *GameConfig::Instance();
    const GameSettings& s = *GameSettings::Instance();
    struct Case {
        const char* name;
        double actual, expected;
    };
    const Case cases[] = {
        {"Input.Joystick.Radius", c.Input.Joystick.Radius, 120},
        {"GamePlay.TargetScale", c.GamePlay.TargetScale, 0.2},
        {"GamePlay.AiParameters.PossibleAngleChecks.x", c.GamePlay.AiParameters.PossibleAngleChecks.x, -10},
        {"GamePlay.TrajectoryPathParameters.InterationLimit", double(c.GamePlay.TrajectoryPathParameters.InterationLimit), 50},
        {"GamePlay.WeaponParameters.TNTExplosionDuration", c.GamePlay.WeaponParameters.TNTExplosionDuration, 0},
        {"HUD.EarnObject.HapticsCooldown", c.HUD.EarnObject.HapticsCooldown, 0.3},
        {"HUD.AnimationData.Haptics.HapticsCooldown", c.HUD.AnimationData.Haptics.HapticsCooldown, 0.05},
        {"Menus.ExtendedButtonPunchScaleElasticity", c.Menus.ExtendedButtonPunchScaleElasticity, 0.66},
        {"Player.DragDistanceThresHold.y", c.Player.DragDistanceThresHold.y, 300},
        {"Camera.ZoomPerspective.Limits.x", c.Camera.ZoomPerspective.Limits.x, 25},
        {"Camera.ZoomDolly.Limits.x", c.Camera.ZoomDolly.Limits.x, -5},
    };
    // A tolerance is needed because a float widened to double is not exact: 0.2 is off by about
    // 3e-9, well within 1e-6. The name in the message tells which row failed.
    for (const Case& k : cases) EXPECT_NEAR(k.actual, k.expected, 1e-6) << k.name;
    EXPECT_EQ(c.HUD.EarnObject.EarningCompleteHaptics, HapticTypes::MediumImpact);
    EXPECT_EQ(c.Menus.ExtendedButtonScaleAnimType, eButtonScaleAnim::Punch);
    EXPECT_EQ(c.Menus.GDPR.Text.AgreeConditionText, "By tapping \"Accept\" you agree to them");
    EXPECT_TRUE(s.General.SetSpecificCulture);
    EXPECT_EQ(s.General.CultureName, "en-US");
    EXPECT_EQ(s.RateUs.RateUsLevels, (std::vector<int>{6, 15, 25}));
}

// Overrides reach down to single fields. Menus is named in the file, yet its TimeToAllowRevive
// keeps the default of 10, and General keeps SetSpecificCulture beside the changed culture name.
TEST_F(ConfigurationFixture, FileOverridesOnlyTheFieldsItNames) {
    WriteBoth(R"({"Menus": {"OpenLevelFailedScreenAfterReviveScreen": true},
                  "HUD": {"IsUseCollectables": true,
                          "CollectableData": {"keyData": ["Coin"], "valueData": [{"InitialValue": 250}]}}})",
              R"({"General": {"CultureName": "de-DE"}})");
    ASSERT_EQ(LoadError(), "");
    const GameConfig& c = *GameConfig::Instance();
    EXPECT_TRUE(c.Menus.OpenLevelFailedScreenAfterReviveScreen);
    EXPECT_FLOAT_EQ(c.Menus.TimeToAllowRevive, 10);
    EXPECT_TRUE(c.HUD.IsUseCollectables);
    ASSERT_NE(c.HUD.CollectableData.Find(eCollectableType::Coin), nullptr);
    EXPECT_EQ(c.HUD.CollectableData.Find(eCollectableType::Coin)->InitialValue, 250);
    EXPECT_EQ(GameSettings::Instance()->General.CultureName, "de-DE");
    EXPECT_TRUE(GameSettings::Instance()->General.SetSpecificCulture);
}

TEST_F(ConfigurationFixture, MalformedJsonNamesFileLineAndColumn) {
    // Columns count from 1: four blanks, the 19 characters of the quoted name, a colon, a blank
    // and the two digits fill columns 1 to 27, so the commas stand at 28 and 29.
    WriteBoth("{\n  \"Menus\": {\n    \"TimeToAllowRevive\": 10,,\n  }\n}\n");
    const std::string error = LoadError();
    EXPECT_NE(error.find("GameConfig.json"), std::string::npos) << error;
    // The second comma of line 3.
    EXPECT_NE(error.find("line 3, column 29"), std::string::npos) << error;
}

TEST_F(ConfigurationFixture, BadValueNamesFieldPath) {
    struct Case {
        const char* json;
        const char* path;
        const char* fault;
    };
    // Covers a value of the wrong type, an unknown enum name, the same inside nested arrays, where
    // the path carries the indices, and a field that does not exist. The last one shows that a
    // misspelt field is reported and not ignored.
    const Case cases[] = {
        {R"({"Menus": {"TimeToAllowRevive": "ten"}})", "Menus.TimeToAllowRevive", "number"},
        {R"({"GamePlay": {"BombHit": "Rumble"}})", "GamePlay.BombHit", "\"Rumble\""},
        {R"({"Levels": {"InitalLevels": [{"LevelStructures": ["Level_Structure_15"]}]}})",
         "Levels.InitalLevels[0].LevelStructures[0]", "\"Level_Structure_15\""},
        {R"({"Camera": {"ZoomOrtho": {"Limit": [1, 2]}}})", "Camera.ZoomOrtho.Limit", "unknown field"},
    };
    for (const Case& k : cases) {
        // Overwrites both files for each case; the settings are a valid empty object, so the error
        // can come from the config alone.
        WriteBoth(k.json);
        const std::string error = LoadError();
        EXPECT_NE(error.find("GameConfig.json"), std::string::npos) << error;
        EXPECT_NE(error.find(k.path), std::string::npos) << error;
        EXPECT_NE(error.find(k.fault), std::string::npos) << error;
    }
}

// The config is valid and the settings file is never written, so loading fails on the second file.
// Neither asset may stay registered after that, or the game would run with half a configuration.
TEST_F(ConfigurationFixture, MissingFileIsAnErrorAndRegistersNeitherAsset) {
    Write("GameConfig.json", R"({"Menus": {"TimeToAllowRevive": 3}})");
    const std::string error = LoadError();
    EXPECT_NE(error.find("GameSettings.json"), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    // Had the first file been registered, the rewritten one would not be read.
    Write("GameConfig.json", R"({"Menus": {"TimeToAllowRevive": 4}})");
    // Instance() reads the file itself when nothing is registered, so it sees the rewritten value
    // 4; a leftover from the failed load would still say 3.
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_FLOAT_EQ(GameConfig::Instance()->Menus.TimeToAllowRevive, 4);
}

// A switch reads as on when the file sets it and the build is a debug build. Comparing with
// kIsDebugBuild lets the same test hold in both kinds of build.
TEST_F(ConfigurationFixture, DeveloperSwitchesNeedADebugBuild) {
    WriteBoth(R"({"Debug": {"m_DebugMode": true, "m_GodMode": true, "m_ShowFPSCounter": true,
                            "m_EmulateLowFPS": false},
                  "AdsMediation": {"m_UseDummyAdsOnDevice": true}})");
    ASSERT_EQ(LoadError(), "");
    const GameConfig& c = *GameConfig::Instance();
    EXPECT_EQ(c.Debug.DebugMode(), kIsDebugBuild);
    EXPECT_EQ(c.Debug.GodMode(), kIsDebugBuild);
    EXPECT_EQ(c.Debug.ShowFPSCounter(), kIsDebugBuild);
    EXPECT_FALSE(c.Debug.EmulateLowFPS()) << "its own switch is off";
    // Not named in the file, so it stays off even in a debug build with debug mode on.
    EXPECT_FALSE(c.Debug.ShowMediationTester());
    EXPECT_EQ(c.AdsMediation.UseDummyAdsOnDevice(), kIsDebugBuild);
}

// Guards the real content, so an edit that breaks the shipped files fails here. It does not use
// the fixture and therefore saves the root, resets both instances and restores everything itself.
TEST(ShippedConfiguration, LoadsFromTheContentFolder) {
    const std::filesystem::path saved = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
    GameConfig::ResetInstance();
    GameSettings::ResetInstance();
    EXPECT_NO_THROW(LoadConfiguration());
    const GameConfig* c = GameConfig::Instance();
    ASSERT_NE(c, nullptr);
    // As many entries as the enum has values, here and for the obstacles below: adding a weapon or
    // obstacle type without its stats fails this test.
    EXPECT_EQ(c->GamePlay.WeaponParameters.WeaponStats.Count(), engine::EnumCount<eWeaponType>());
    EXPECT_EQ(c->GamePlay.ObstacleParameters.ObstalceStats.Count(), engine::EnumCount<eObstaceType>());
    EXPECT_GT(c->Levels.GetLevelStructureLength(1), 0);
    EXPECT_NE(c->Levels.GetLevelData(1000, 0), nullptr) << "the looped list serves every later level";
    EXPECT_NE(c->HUD.EarnObject.DefaultEarnObjectUIAnimData(), nullptr);
    // Drops the shipped values before the root changes back, so later tests do not pick them up.
    GameConfig::ResetInstance();
    GameSettings::ResetInstance();
    engine::AssetDatabase::SetRoot(saved);
}

}  // namespace
