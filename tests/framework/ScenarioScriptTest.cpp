// Scenario files: every command read with its values and line, faults named by file:line before
// anything runs; played on the real game headless: state lines, taps on shown elements (a name
// not on screen stops the run with 3), drags through the pointer path, quit, screenshots skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/GameManager.h"
#include "framework/ScenarioRunner.h"
#include "framework/ScenarioScript.h"
#include "harness/GameHarness.h"

namespace {

using CorvaneSDKSlim::ScenarioCommand;
using CorvaneSDKSlim::ScenarioError;
using CorvaneSDKSlim::ScenarioRunner;
using CorvaneSDKSlim::ScenarioScript;
using eKind = ScenarioCommand::eKind;

// Parses text held in memory; the name given here is the one that appears in positions and error
// messages.
ScenarioScript Parse(const std::string& i_Text) {
    std::istringstream in(i_Text);
    return ScenarioScript::Parse(in, "t.scn");
}

// The input mixes in a CRLF line end, leading and trailing blanks, an empty line and an indented
// comment, none of which may end up in a command's values.
TEST(ScenarioScript, ReadsEveryCommandWithItsValuesAndLine) {
    const ScenarioScript s = Parse(
        "# a comment\n"
        "\n"
        "wait 1.5\r\n"
        "   frames 12\n"
        "tap Play Button  \n"
        "\t# an indented comment\n"
        "drag 10 20.5 -30 400 0.25\n"
        "screenshot out/first shot.png\n"
        "state\n"
        "quit\n");
    const auto& c = s.Commands();
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].Kind, eKind::Wait);
    EXPECT_FLOAT_EQ(c[0].Seconds, 1.5f);
    EXPECT_EQ(c[0].Line, 3);
    EXPECT_EQ(c[1].Kind, eKind::Frames);
    EXPECT_EQ(c[1].Frames, 12);
    EXPECT_EQ(c[2].Kind, eKind::Tap);
    EXPECT_EQ(c[2].Text, "Play Button");  // the rest of the line, inner blanks kept
    EXPECT_EQ(c[3].Kind, eKind::Drag);
    EXPECT_EQ(c[3].From, engine::Vec2(10, 20.5f));
    EXPECT_EQ(c[3].To, engine::Vec2(-30, 400));
    EXPECT_FLOAT_EQ(c[3].Seconds, 0.25f);
    EXPECT_EQ(c[3].Line, 7);
    EXPECT_EQ(c[4].Kind, eKind::Screenshot);
    EXPECT_EQ(c[4].Text, "out/first shot.png");
    EXPECT_EQ(c[5].Kind, eKind::State);
    EXPECT_EQ(c[6].Kind, eKind::Quit);
    EXPECT_EQ(s.Where(c[6]), "t.scn:10");
}

TEST(ScenarioScript, AFaultyLineIsNamedByFileAndLine) {
    struct Case {
        // A std::string rather than a plain pointer, because the last case contains a zero byte.
        // Its length of 7 is passed explicitly, as the text would otherwise end after "tap a".
        std::string line;
        const char* expected;
    };
    // Command words are case-sensitive, and each has a fixed set of arguments. The frame limit is
    // the hour limit at 60 frames a second: 3600 × 60 = 216000, so 216001 is the first count
    // refused. A number too large to hold is reported as not being a number at all.
    for (const Case& c : {Case{"jump 3", "unknown command \"jump\""},
                          Case{"Wait 1", "unknown command \"Wait\""},
                          Case{"wait", "wait takes SECONDS"},
                          Case{"wait 1 2", "wait takes SECONDS"},
                          Case{"wait soon", "\"soon\" is not a number"},
                          Case{"wait -1", "is negative"},
                          Case{"wait 1e999", "is not a number"},
                          Case{"frames 2.5", "not a whole number"},
                          Case{"frames -3", "not a whole number"},
                          Case{"tap", "tap needs the NAME"},
                          Case{"drag 1 2 3 4", "drag takes X1 Y1 X2 Y2 SECONDS"},
                          Case{"drag 1 2 x 4 1", "X2 \"x\" is not a number"},
                          Case{"screenshot", "screenshot needs a PATH"},
                          Case{"state now", "state takes nothing"},
                          Case{"quit 0", "quit takes nothing"},
                          // Durations end within an hour of game time.
                          Case{"wait 1e30", "SECONDS 1e30 is more than an hour of game time (3600 at most)"},
                          Case{"wait 1e6", "more than an hour"},
                          Case{"wait 3600.5", "more than an hour"},
                          Case{"drag 1 2 3 4 1e7", "SECONDS 1e7 is more than an hour"},
                          Case{"frames 216001", "N 216001 is more than an hour of game time (216000 frames at most)"},
                          Case{"frames 99999999999", "not a whole number"},
                          // Bytes that are not text are shown escaped, never raw.
                          Case{"tap \x01Go\x1b[2J", "the line is not text (tap \\x01Go\\x1B[2J)"},
                          Case{"tap Caf\xE9", "(tap Caf\\xE9)"},
                          Case{"tap \xC0\xAF", "(tap \\xC0\\xAF)"},
                          Case{"tap \xED\xA0\x80", "(tap \\xED\\xA0\\x80)"},
                          Case{"wait\x7F 1", "(wait\\x7F 1)"},
                          Case{std::string("tap a\0b", 7), "(tap a\\x00b)"}}) {
        try {
            // The faulty line is placed third, after a command and a comment that are fine, so the
            // reported line number is tested along with the message.
            Parse(std::string("frames 1\n# fine so far\n") + c.line + "\nframes 1\n");
            ADD_FAILURE() << c.line << " accepted";
        } catch (const ScenarioError& e) {
            const std::string m = e.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // that the message begins with the file and line.
            EXPECT_EQ(m.rfind("t.scn:3: ", 0), 0u) << m;
            EXPECT_NE(m.find(c.expected), std::string::npos) << m;
        }
    }
    // A file that cannot be opened raises the same error type as a faulty line, so callers need
    // only one handler.
    EXPECT_THROW(ScenarioScript::Load("/nonexistent/dir/x.scn"), ScenarioError);
}

TEST(ScenarioScript, LimitsAndTextThatAreFine) {
    // A byte-order mark before line 1, an hour exactly, and UTF-8 names are all accepted.
    const ScenarioScript s = Parse("\xEF\xBB\xBFwait 3600\nframes 216000\ndrag 0 0 1 1 3600\ntap Caf\xC3\xA9 \xE2\x9C\x93\n");
    // The limits are inclusive: 3600 seconds and 216000 frames pass here, while 3600.5 and 216001
    // are refused above. The byte-order mark must not become part of the first command word.
    ASSERT_EQ(s.Commands().size(), 4u);
    EXPECT_EQ(s.Commands()[0].Kind, eKind::Wait);
    EXPECT_FLOAT_EQ(s.Commands()[0].Seconds, 3600);
    EXPECT_EQ(s.Commands()[1].Frames, 216000);
    EXPECT_EQ(s.Commands()[3].Text, "Caf\xC3\xA9 \xE2\x9C\x93");
}

TEST(ScenarioScript, AFolderIsNoScenarioFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "scenario-folder-test";
    // Succeeds as well when the folder is left over from an earlier run.
    std::filesystem::create_directories(folder);
    try {
        ScenarioScript::Load(folder);
        ADD_FAILURE() << "a folder was read as an empty scenario";
    } catch (const ScenarioError& e) {
        // The whole message is compared: it starts with the path and has no line number, since no
        // line was read.
        EXPECT_EQ(std::string(e.what()), folder.string() + ": is a folder, not a scenario file");
    }
    std::filesystem::remove(folder);
}

// One game lives for a whole test, so successive calls to Run continue from the frame and state
// the previous one left. Each test gets a fresh game.
class ScenarioRunTest : public ::testing::Test {
protected:
    int Run(const std::string& i_Text) {
        // Both streams are emptied first, so a test sees only the output of its latest run.
        m_Out.str("");
        m_Err.str("");
        return ScenarioRunner(m_Game.Game(), m_Out, m_Err).Run(Parse(i_Text));
    }
    // A full-screen canvas with one button; returns the button.
    engine::Button* AddButton(const char* i_Name) {
        engine::Scene& scene = m_Game.Scene();
        engine::SceneObject* canvas = scene.CreateObject("TestCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->SetSortingOrder(100);
        engine::SceneObject* o = scene.CreateObject(i_Name, canvas);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchors(engine::Vec2(0.5f), engine::Vec2(0.5f));
        rt->SetSizeDelta({200, 100});
        o->AddComponent<engine::Image>();
        return o->AddComponent<engine::Button>();
    }

    testing_harness::GameHarness m_Game{4};
    std::ostringstream m_Out, m_Err;
};

TEST_F(ScenarioRunTest, StateLinesFollowTheFramesAndQuitEndsTheRun) {
    EXPECT_EQ(Run("frames 5\nstate\nwait 0.5\nstate\nquit\nframes 100\n"), 0) << m_Err.str();
    std::istringstream lines(m_Out.str());
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    // A third line must not exist: the script prints its state twice, and quit ends it before the
    // 100 frames that follow.
    EXPECT_FALSE(std::getline(lines, third));
    const auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
    EXPECT_EQ(a["frame"], 5);
    // The 5 frames from the first command plus 0.5 × 60 = 30 from the wait give 35. The clock
    // agrees below, so the frames after quit were never played.
    EXPECT_EQ(b["frame"], 35);  // half a second at 60 frames a second
    EXPECT_EQ(engine::Time::FrameCount(), 35u);
    for (const char* key : {"gameState", "turnState", "level", "playerHealth", "aiHealth", "coins", "screens"})
        EXPECT_TRUE(b.contains(key)) << key;
    EXPECT_EQ(b["gameState"], "Idle");
    EXPECT_EQ(b["turnState"], "Waiting");
    EXPECT_EQ(b["level"], 1);
    EXPECT_TRUE(b["coins"].is_number_integer());
    EXPECT_TRUE(b["screens"].is_array());
}

TEST_F(ScenarioRunTest, BothFightersHealthIsReportedOnceTheLevelHasStarted) {
    EXPECT_EQ(Run("frames 2\nstate\n"), 0);
    // Before the level starts there are no fighters to report on, so the field is present but
    // null; readers of state lines must allow for that.
    EXPECT_TRUE(nlohmann::json::parse(m_Out.str())["playerHealth"].is_null());
    // Started directly on the game rather than by a script command; the next run then picks up the
    // same game in its playing state.
    CorvaneSDKSlim::GameManager::Instance()->StartGame();
    EXPECT_EQ(Run("frames 2\nstate\n"), 0) << m_Err.str();
    const auto s = nlohmann::json::parse(m_Out.str());
    EXPECT_EQ(s["gameState"], "Playing");
    EXPECT_EQ(s["playerHealth"], 100);
    EXPECT_EQ(s["aiHealth"], 100);
}

TEST_F(ScenarioRunTest, TapsReachTheShownElementAndAMissingOneStopsTheRunWith3) {
    int clicks = 0;
    // The counter's address serves as the subscriber's identity.
    AddButton("Go")->OnClick.Subscribe(&clicks, [&] { ++clicks; });
    EXPECT_EQ(Run("frames 1\ntap Go\ntap Go\n"), 0) << m_Err.str();
    EXPECT_EQ(clicks, 2);

    // The first tap still lands before the missing name stops the run, which takes the count from
    // 2 to 3. The state command after the fault prints nothing.
    EXPECT_EQ(Run("tap Go\ntap Stop\nstate\n"), ScenarioRunner::kFailed);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(m_Err.str(), "t.scn:2: tap: no \"Stop\" on screen\n");
    EXPECT_EQ(m_Out.str(), "");  // nothing after the fault runs

    // An element that exists but is inactive counts as not being on screen, so the same tap now
    // fails.
    engine::UiTestDriver::FindActive("Go")->SetActive(false);
    EXPECT_EQ(Run("tap Go\n"), ScenarioRunner::kFailed);
}

TEST_F(ScenarioRunTest, ADragGoesThroughThePointerFrameByFrame) {
    const uint64_t start = engine::Time::FrameCount();
    EXPECT_EQ(Run("drag 100 200 300 600 0.5\n"), 0) << m_Err.str();
    // 30 moves a frame apart, with the press before and the release after.
    EXPECT_EQ(engine::Time::FrameCount() - start, 32u);
    // The pointer finishes exactly on the end point and is no longer pressed, so a following
    // command starts with it released.
    EXPECT_EQ(engine::Pointer::Position(0), engine::Vec2(300, 600));
    EXPECT_FALSE(engine::Pointer::IsDown(0));
}

TEST_F(ScenarioRunTest, HeadlessScreenshotsAreSkippedWithANote) {
    // A skipped screenshot is not a failure: the result is 0 and the next command still runs. The
    // note goes to the error stream, which keeps the output stream to state lines.
    EXPECT_EQ(Run("screenshot /tmp/never-written.png\nstate\n"), 0);
    EXPECT_EQ(m_Err.str(), "t.scn:1: screenshot skipped: a headless run draws nothing\n");
    EXPECT_FALSE(m_Out.str().empty());
}

}  // namespace
