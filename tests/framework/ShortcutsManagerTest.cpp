// Debug shortcuts: each function key, pressed through a scenario's key command, calls its state
// machine simulation; F1 shows the list; without --debug the keys do nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/AnalyticsLog.h"
#include "framework/DuelGame.h"
#include "framework/GameManager.h"
#include "framework/ScenarioRunner.h"
#include "framework/ScenarioScript.h"
#include "framework/ShortcutsManager.h"
#include "services/StorageManager.h"

using namespace CorvaneSDKSlim;

namespace {

// Carries a finished run back to the test. It owns the game, so the managers and the scene can
// still be inspected after the script has ended.
struct ShortcutsRun {
    std::unique_ptr<DuelGame> game;
    std::string out, err;
    int code = 0;
};

ShortcutsRun RunShortcutsScript(const std::string& i_Script, bool i_Debug, int i_StoredLevel = 1) {
    ShortcutsRun run;
    DuelGameOptions o;
    o.InMemoryPrefs = true;
    o.Debug = i_Debug;
    run.game = std::make_unique<DuelGame>(o);
    // Stored once the game exists and before the script runs, so the keys start from this level.
    StorageManager::Instance()->SetCurrentLevel(i_StoredLevel);
    std::istringstream in(i_Script);
    const ScenarioScript script = ScenarioScript::Parse(in, "keys.scn");
    std::ostringstream out, err;
    run.code = ScenarioRunner(*run.game, out, err).Run(script);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// One key press and what it leaves behind: storedLevel is saved before the script runs, level is
// expected in storage after it, and state is the name of the resulting game state.
struct ShortcutCase {
    const char* key;
    int storedLevel;
    const char* state;
    int level;
};

}  // namespace

TEST(ShortcutsManager, EachKeyReachesItsStateThroughTheSimulations) {
    const ShortcutCase cases[] = {
        {"F2", 1, "Finished", 2},     // complete: the level is won and the next one stored
        {"F3", 1, "GameOver", 1},     // fail
        {"F4", 1, "GamePreOver", 1},  // fail with a revive offered
        {"F5", 3, "Idle", 4},         // next level
        {"F6", 3, "Idle", 2},         // previous level
        {"F6", 1, "Idle", 1},         // previous level stops at the first
        {"F7", 1, "Idle", 1},         // reset level
        {"F8", 1, "Idle", 1},         // reset game
    };
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " from level " + std::to_string(c.storedLevel));
        // For F5 from level 3 the script is frames 30, key F5, frames 2, and the stored level must
        // then be 4. Each pass builds its own game and stores its own level first.
        ShortcutsRun run = RunShortcutsScript(std::string("frames 30\nkey ") + c.key + "\nframes 2\n", true, c.storedLevel);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(std::string(engine::EnumName(GameManager::Instance()->GameState)), c.state);
        EXPECT_EQ(StorageManager::Instance()->CurrentLevel(), c.level);
    }
}

TEST(ShortcutsManager, WithoutDebugTheKeysDoNothing) {
    ShortcutsRun run = RunShortcutsScript("frames 30\nkey F2\nkey F1\n", false);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Idle);
    // Without debug the component is not in the scene at all, so F2 leaves the state at Idle
    // instead of Finished.
    EXPECT_EQ(run.game->Scene().FindComponent<ShortcutsManager>(true), nullptr);
}

TEST(ShortcutsManager, F1TogglesTheHelpListingEveryKey) {
    ShortcutsRun run = RunShortcutsScript("frames 5\nkey F1\n", true);
    ASSERT_EQ(run.code, 0) << run.err;
    ShortcutsManager* shortcuts = run.game->Scene().FindComponent<ShortcutsManager>(true);
    ASSERT_NE(shortcuts, nullptr);
    EXPECT_TRUE(shortcuts->IsHelpShown());
    EXPECT_EQ(shortcuts->HelpText(),
              "F1  this help\nF2  Level Complete\nF3  Level Failed\nF4  Level Failed With Revive\nF5  Next Level\n"
              "F6  Previous Level\nF7  Reset Level\nF8  Reset Game");
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Idle);
    // A second runner presses F1 on the same game, so the help opened by the first script is still
    // up and this press closes it.
    std::istringstream again("key F1\n");
    std::ostringstream out, err;
    ScenarioRunner(*run.game, out, err).Run(ScenarioScript::Parse(again, "keys.scn"));
    EXPECT_FALSE(shortcuts->IsHelpShown());
}

// The script starts no level itself, yet a start must be logged ahead of the completion, both with
// id 01 for stored level 1.
TEST(ShortcutsManager, AScriptedCompleteReportsTheLevelAsAPlayedOneWould) {
    auto log = engine::AnalyticsLog::InMemory();
    // Installed before the game is built, so events from its startup land in this log too.
    engine::AnalyticsLog::Install(log);
    ShortcutsRun run = RunShortcutsScript("frames 30\nkey F2\n", true);
    ASSERT_EQ(run.code, 0) << run.err;
    run.game.reset();
    std::vector<std::string> events;
    for (const std::string& line : log->Lines()) {
        const auto j = nlohmann::json::parse(line);
        if (j["service"] == "GameAnalytics" && j["event"] != "progression") events.push_back(j["event"]);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"LevelStarted:LevelId:01", "LevelCompleted:LevelId:01"}));
}

// The lines hold a number out of range, a key of another kind, no key, and one key too many. Parse
// itself throws, so no game is needed.
TEST(ShortcutsManager, AKeyThatIsNoFunctionKeyStopsTheScriptBeforeItRuns) {
    for (const char* bad : {"key F13\n", "key A\n", "key\n", "key F2 F3\n"}) {
        std::istringstream in(bad);
        EXPECT_THROW(ScenarioScript::Parse(in, "keys.scn"), ScenarioError) << bad;
    }
}
