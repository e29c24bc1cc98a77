// The rate-us scenario script played on the real game with a preference file on disk, twice, as
// two launches: the first run's "no" is still in force after the restart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "framework/DuelGame.h"
#include "framework/GameSettings.h"
#include "framework/ScenarioRunner.h"
#include "framework/ScenarioScript.h"
#include "screens/InteractionManager.h"
#include "screens/RateUsPopUp.h"
#include "services/StorageManager.h"

using namespace CorvaneSDKSlim;

namespace {

struct RateUsRunResult {
    int code = -1;
    std::string out, err;
    bool popupShownAtEnd = false;
    int allowed = -1;
    std::string blackList;
};

// One launch: the game asks on level load (the shipped moment is the level's completion, which
// a script reaches only by winning a duel), starts on stored level 6, and plays the script.
RateUsRunResult LaunchRateUsRun(const std::filesystem::path& i_Prefs, const ScenarioScript& i_Script) {
    DuelGameOptions options;
    options.PrefsPath = i_Prefs;
    options.Seed = 5;
    DuelGame game(options);
    const RateUsEditor saved = GameSettings::Instance()->RateUs;
    GameSettings::Instance()->RateUs.RateUsPopupMode = ePopupMode::LevelLoad;
    StorageManager::Instance()->SetCurrentLevel(6);
    std::ostringstream out, err;
    RateUsRunResult r;
    r.code = ScenarioRunner(game, out, err).Run(i_Script);
    r.out = out.str();
    r.err = err.str();
    r.popupShownAtEnd = InteractionManager::Instance()->GetRateUsPopUp()->IsShown();
    r.allowed = engine::PlayerPrefs::GetInt(RateUsPopUp::k_IsAllowedToShowKey, 1);
    r.blackList = engine::PlayerPrefs::GetString(RateUsPopUp::k_BlackListKey);
    GameSettings::Instance()->RateUs = saved;
    return r;
}

}  // namespace

TEST(RateUsScenario, ALevelAnsweredNoNeverAsksAgainAcrossARestart) {
    const auto dir = std::filesystem::temp_directory_path() / ("duel_rateus_scn_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const ScenarioScript script = ScenarioScript::Load(std::filesystem::path(DUEL_TEST_DATA_DIR) / "scripts/rate-us-no.scn");

    const RateUsRunResult first = LaunchRateUsRun(dir / "prefs.db", script);
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_FALSE(first.popupShownAtEnd) << "\"no\" closes the popup";

    const RateUsRunResult second = LaunchRateUsRun(dir / "prefs.db", script);
    EXPECT_EQ(second.code, ScenarioRunner::kFailed) << "the popup asked again:\n" << second.out;
    EXPECT_NE(second.err.find("rate-us-no.scn:7: tap: no \"ButtonNo\" on screen"), std::string::npos) << second.err;
    EXPECT_FALSE(second.popupShownAtEnd);
    EXPECT_EQ(second.allowed, 0);
    EXPECT_EQ(second.blackList, "_6_") << "asked once, on level 6";
    std::filesystem::remove_all(dir);
}
