#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autoplay/AutoplaySession.h"
#include "engine/platform/AnalyticsLog.h"

namespace fs = std::filesystem;

namespace {

// What the analytics log must hold, line by line, for each trigger of a played level (the
// shipped settings: every service bit, attribution switches off, levels counted from 1).
struct PlaythroughLine {
    std::string service;
    std::string event;
    std::string params;  // JSON text, "fps" and "fps_ticks" left out (they are the frame-rate monitor's)
};

std::vector<PlaythroughLine> LaunchLines() {
    return {{"Facebook", "init", "{}"}, {"Facebook", "activate_app", "{}"}};
}

std::vector<PlaythroughLine> LevelStartedLines(const std::string& i_L2, int i_Level) {
    return {{"GameAnalytics", "LevelStarted:LevelId:" + i_L2, "{}"},
            {"GameAnalytics", "progression", R"({"status":"Start","progression01":")" + i_L2 + "\"}"},
            {"AppMetrica", "level_start", R"({"level":)" + std::to_string(i_Level) + "}"}};
}

std::vector<PlaythroughLine> LevelEndedLines(bool i_Won, const std::string& i_L2, int i_Level) {
    const std::string status = i_Won ? "Complete" : "Fail";
    return {{"GameAnalytics", std::string(i_Won ? "LevelCompleted" : "LevelFailed") + ":LevelId:" + i_L2, "{}"},
            {"GameAnalytics", "progression", R"({"status":")" + status + R"(","progression01":")" + i_L2 + "\"}"},
            {"AppMetrica", "level_finish",
             R"({"level":)" + std::to_string(i_Level) + R"(,"result":")" + (i_Won ? "win" : "lose") + "\"}"}};
}

// A rewarded video watched to its end: two design events, the watch report carrying the level the
// game stands on when the video closes.
std::vector<PlaythroughLine> RewardedVideoWatchedLines(const std::string& i_Placement, int i_Level) {
    return {{"GameAnalytics", "ad_show:rewardVideo:True", "{}"},
            {"GameAnalytics", "ad_show:rewardVideo:" + i_Placement, "{}"},
            {"AppMetrica", "video_ads_watch",
             R"({"level":)" + std::to_string(i_Level) + R"(,"ad_type":"rewarded","placement":")" + i_Placement +
                 R"(","result":"watched"})"}};
}

bool IsLevelReport(const nlohmann::ordered_json& i_Line) {
    return i_Line["event"] == "level_start" || i_Line["event"] == "level_finish";
}

std::vector<nlohmann::ordered_json> ReadLog(const fs::path& i_Path) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(i_Path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

}  // namespace

// The bot plays levels 1 and 2 through the screens and the pointer; the log, written to a file
// and closed with the game, holds exactly the catalogue's events for what happened, in order.
TEST(AnalyticsPlaythroughTest, TwoPlayedLevelsLeaveExactlyTheirCatalogueEventsInTheLog) {
    const fs::path path = fs::temp_directory_path() / ("analytics-playthrough-" + std::to_string(::getpid()) + ".jsonl");
    fs::remove(path);
    std::vector<DuelResult> duels;
    {
        engine::AnalyticsLog::Install(engine::AnalyticsLog::OpenFile(path));
        AutoplayOptions o;
        o.Seed = 2;  // the bot wins level 1, claims its coins through the video, and loses level 2
        o.Levels = 2;
        AutoplaySession session(o);
        const auto outcome = session.Run([&](const DuelResult& d) { duels.push_back(d); });
        ASSERT_EQ(outcome, AutoplaySession::eOutcome::Completed) << session.Problem();
    }  // the game closes: its log is written out and closed with it
    ASSERT_EQ(duels.size(), 2u);
    ASSERT_EQ(duels[0].Winner, DuelResult::eWinner::Player) << "seed 2 no longer wins level 1: pick a seed that does";
    ASSERT_GT(duels[0].CoinsEarned, 150) << "seed 2 no longer claims level 1's coins through the video: pick a seed that does";
    ASSERT_EQ(duels[1].Winner, DuelResult::eWinner::Opponent) << "seed 2 no longer loses level 2: pick a seed that does";

    std::vector<PlaythroughLine> want = LaunchLines();
    for (const DuelResult& d : duels) {
        const std::string l2 = (d.Level < 10 ? "0" : "") + std::to_string(d.Level);
        for (const auto& l : LevelStartedLines(l2, d.Level)) want.push_back(l);
        for (const auto& l : LevelEndedLines(d.Winner == DuelResult::eWinner::Player, l2, d.Level)) want.push_back(l);
        // The claim is made on the completed screen, after the game has moved on to the next level.
        if (d.CoinsEarned > 150)
            for (const auto& l : RewardedVideoWatchedLines("LevelCompleted_ClaimRV", d.Level + 1)) want.push_back(l);
    }
    const auto got = ReadLog(path);
    fs::remove(path);
    ASSERT_EQ(got.size(), want.size());
    double lastGameTime = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(got[i].dump());
        EXPECT_EQ(got[i]["service"], want[i].service);
        EXPECT_EQ(got[i]["event"], want[i].event);
        nlohmann::ordered_json params = got[i]["params"];
        if (IsLevelReport(got[i])) {
            // The frame-rate figures close every level map: whole numbers, a headless run at 60.
            ASSERT_TRUE(params.contains("fps") && params.contains("fps_ticks"));
            EXPECT_EQ(params["fps"], 60);
            EXPECT_TRUE(params["fps_ticks"].is_number_integer());
            EXPECT_EQ(params.back(), params["fps_ticks"]);
            params.erase("fps");
            params.erase("fps_ticks");
        }
        EXPECT_FALSE(params.contains("fps")) << "only the level reports carry the frame rate";
        EXPECT_EQ(params.dump(), want[i].params);
        EXPECT_EQ(got[i]["value"].is_null(), got[i]["service"] != "GameAnalytics" || got[i]["event"] == "progression");
        EXPECT_GE(got[i]["gameTime"].get<double>(), lastGameTime);
        lastGameTime = got[i]["gameTime"];
    }
}
