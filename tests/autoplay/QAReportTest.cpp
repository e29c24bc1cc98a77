// The QA report: one entry per level played with its ending, frame-time figures in order, and the
// level's wall and game time; written when the game closes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "autoplay/AutoplaySession.h"
#include "framework/DuelGame.h"
#include "framework/QAReportManager.h"
#include "framework/ScenarioRunner.h"
#include "framework/ScenarioScript.h"

using CorvaneSDKSlim::QAReportManager;

// The callback collects each finished duel as the session reports it, and the report is then
// compared with that list index by index, so both the order and the endings have to agree.
TEST(QAReportTest, AnAutoplayRunHoldsOneEntryPerLevelWithItsEnding) {
    AutoplayOptions o;
    o.Seed = 7;
    o.Levels = 3;
    AutoplaySession session(o);
    // Opened before Run, so it is already on the scene when the first level starts.
    QAReportManager* qa = QAReportManager::Open(session.Game().Scene());
    std::vector<DuelResult> duels;
    ASSERT_EQ(session.Run([&](const DuelResult& d) { duels.push_back(d); }), AutoplaySession::eOutcome::Completed);
    const auto report = nlohmann::json::parse(qa->ReportJson());
    EXPECT_EQ(report["build"], DUEL_VERSION);
    // An ASSERT, because the loop below uses the index of a duel to read the report's entries.
    ASSERT_EQ(report["levels"].size(), duels.size());
    for (size_t i = 0; i < duels.size(); ++i) {
        const auto& level = report["levels"][i];
        SCOPED_TRACE(level.dump());
        EXPECT_EQ(level["level"], duels[i].Level);
        // A winner other than the player has to appear as "lose".
        EXPECT_EQ(level["result"], duels[i].Winner == DuelResult::eWinner::Player ? "win" : "lose");
        EXPECT_GT(level["frames"].get<int>(), 60);
        // The two clocks may differ by up to 2 s: a duel of 30 s passes with 28 to 32 in the
        // report.
        EXPECT_NEAR(level["gameSeconds"].get<double>(), duels[i].GameSeconds, 2.0);
        EXPECT_GT(level["wallSeconds"].get<double>(), 0.0);
        const auto& ms = level["frameMs"];
        EXPECT_GT(ms["median"].get<double>(), 0.0);
        EXPECT_LE(ms["median"].get<double>(), ms["p95"].get<double>());
        EXPECT_LE(ms["p95"].get<double>(), ms["p99"].get<double>());
        EXPECT_LE(ms["p99"].get<double>(), ms["worst"].get<double>());
    }
}

TEST(QAReportTest, TheReportIsWrittenWhenTheGameCloses) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's file.
    const auto path = std::filesystem::temp_directory_path() / ("qa-report-" + std::to_string(::getpid()) + ".json");
    {
        // The game lives only in this inner block. Its destructor runs at the closing brace, so
        // the file is complete before it is opened below.
        CorvaneSDKSlim::DuelGameOptions o;
        o.InMemoryPrefs = true;
        o.Debug = true;
        o.QAReportPath = path;
        CorvaneSDKSlim::DuelGame game(o);
        // No duel is fought here: the key presses alone take the game through two levels, one won
        // and one lost.
        std::istringstream in("frames 30\nkey F2\nframes 10\nkey F8\nframes 10\nkey F3\n");
        std::ostringstream out, err;
        ASSERT_EQ(CorvaneSDKSlim::ScenarioRunner(game, out, err).Run(CorvaneSDKSlim::ScenarioScript::Parse(in, "qa.scn")), 0)
            << err.str();
    }
    std::ifstream file(path);
    const auto report = nlohmann::json::parse(file);
    // Removed before the checks, so that a failing ASSERT leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(report["levels"].size(), 2u);
    EXPECT_EQ(report["levels"][0]["level"], 1);
    EXPECT_EQ(report["levels"][0]["result"], "win");
    EXPECT_EQ(report["levels"][1]["level"], 2);
    EXPECT_EQ(report["levels"][1]["result"], "lose");
}

TEST(QAReportTest, AReportInAMissingFolderIsRefusedAtStart) {
    CorvaneSDKSlim::DuelGameOptions o;
    o.InMemoryPrefs = true;
    o.QAReportPath = "/no/such/folder/qa.json";
    // The constructor itself has to throw. No frame is run, so a bad path is noticed before
    // anything is played, not when the report is due.
    EXPECT_THROW(CorvaneSDKSlim::DuelGame game(o), CorvaneSDKSlim::StartupError);
}
