/*
 * Follows a lab run in pieces without playing a duel: options become a plan and command-line
 * arguments, a worker process runs a program, its output is collected into a LabDuel, and the
 * report turns many of those into rates. Results, reports and output are hand-made so that the
 * expected figures can be worked out on paper; only the worker test starts real processes.
 */
#include <gtest/gtest.h>

#include "autoplay/DuelResult.h"
#include "autoplay/LabReport.h"
#include "autoplay/LabRunner.h"
#include "autoplay/TerminalProgressBar.h"
#include "autoplay/WorkerProcess.h"

namespace {

// Seed and first level follow from the index, so a line in the report can be traced to its duel:
// index 1 has seed 101 and level 2.
LabDuel Duel(int i_Index, int i_Turns, DuelResult::eWinner i_Winner, WeaponTally i_Knife) {
    LabDuel d;
    d.Index = i_Index;
    d.Seed = 100 + static_cast<uint64_t>(i_Index);
    d.FirstLevel = 1 + i_Index;
    d.Played = true;
    d.Result.Turns = i_Turns;
    d.Result.GameSeconds = i_Turns * 5.0;
    d.Result.Winner = i_Winner;
    d.Result.Weapons[eWeaponType::Knife] = i_Knife;
    return d;
}

TEST(DuelResultTest, JsonLineRoundTrips) {
    DuelResult r;
    r.Level = 4;
    r.Arena = "Level_Structure_2";
    r.Winner = DuelResult::eWinner::Opponent;
    r.Turns = 7;
    r.GameSeconds = 41.5;
    r.TimedOut = true;
    r.Weapons[eWeaponType::Grenade] = {3, 2, 1, 55.25, 10, 9.5};
    DuelResult back;
    ASSERT_TRUE(DuelResult::FromJsonLine(r.ToJsonLine(), back));
    // Comparing the two texts covers the fields the line carries; the tally is also compared
    // directly, which would expose a value the writer left out.
    EXPECT_EQ(back.ToJsonLine(), r.ToJsonLine());
    EXPECT_EQ(back.Weapons[eWeaponType::Grenade], r.Weapons[eWeaponType::Grenade]);
    // Valid JSON that is not a duel must be refused too, because a worker's output also holds a
    // summary line.
    EXPECT_FALSE(DuelResult::FromJsonLine(R"({"summary":{}})", back));
    EXPECT_FALSE(DuelResult::FromJsonLine("not json", back));
}

TEST(LabReportTest, RatesPerThrowKillTurnsAndTheExtremeDuels) {
    std::vector<LabDuel> duels{
        Duel(0, 6, DuelResult::eWinner::Player, {4, 3, 1, 60, 5, 8}),
        Duel(1, 2, DuelResult::eWinner::Opponent, {2, 1, 0, 20, 0, 4}),
        Duel(2, 9, DuelResult::eWinner::Player, {2, 0, 0, 0, 0, 2}),
        Duel(3, 1, DuelResult::eWinner::None, {1, 0, 0, 0, 0, 1}),  // cut off: no kill
    };
    // A duel that never produced a result: it counts as failed and is listed with its error, but
    // adds nothing to the averages.
    LabDuel failed;
    failed.Index = 4;
    failed.Seed = 104;
    failed.Error = "exit code 139";
    duels.push_back(failed);
    const LabReport report(duels);
    const WeaponTally& knife = report.Weapons().at(eWeaponType::Knife);
    EXPECT_EQ(knife.Throws, 9);
    EXPECT_EQ(knife.Hits, 4);
    EXPECT_DOUBLE_EQ(knife.Damage, 80);
    // Only the three duels with a winner count. The cut-off duel has the fewest turns, 1, yet the
    // shortest is seed 101 with 2.
    EXPECT_DOUBLE_EQ(report.MeanTurnsToKill(), (6 + 2 + 9) / 3.0);
    ASSERT_NE(report.Shortest(), nullptr);
    EXPECT_EQ(report.Shortest()->Seed, 101u);
    EXPECT_EQ(report.Longest()->Seed, 102u);
    EXPECT_EQ(report.Failed(), 1);
    const std::string text = report.Text(100);
    // Over 9 throws: 4 hits give 0.444, 80 damage 8.89, the third tally field sums to 1 and gives
    // 0.111, and the last sums to 15 and gives 1.67s.
    EXPECT_NE(text.find("Knife                  9     0.444          8.89      0.111        1.67s"), std::string::npos) << text;
    EXPECT_NE(text.find("--seed 101 --first-level 2"), std::string::npos) << text;
    EXPECT_NE(text.find("failed duel: seed 104 level 1: exit code 139"), std::string::npos) << text;
}

TEST(LabRunnerTest, DuelPlansAndTheirProcessOutput) {
    LabOptions o;
    o.Seed = 50;
    o.LevelSpread = 3;
    // Duel 4 gets seed 50 + 4 = 54, while its level wraps within the spread of 3: 1 + 4 % 3 = 2.
    EXPECT_EQ(LabRunner::Plan(o, 4).Seed, 54u);
    EXPECT_EQ(LabRunner::Plan(o, 4).FirstLevel, 2);
    const std::vector<std::string> args = LabRunner::Arguments(o, LabRunner::Plan(o, 0));
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--autoplay", "--levels", "1", "--seed", "50", "--first-level", "1"}));

    DuelResult r;
    r.Turns = 3;
    LabDuel ok = LabRunner::Plan(o, 0);
    // The summary line after the duel must not disturb the result already read.
    LabRunner::Collect(r.ToJsonLine() + "\n{\"summary\":{}}\n", "", 0, ok);
    EXPECT_TRUE(ok.Played);
    EXPECT_EQ(ok.Result.Turns, 3);
    LabDuel crashed = LabRunner::Plan(o, 1);
    // Only the last line of the error output joins the exit code in the message.
    LabRunner::Collect("", "first\nsegfault here\n", 139, crashed);
    EXPECT_FALSE(crashed.Played);
    EXPECT_EQ(crashed.Error, "exit code 139: segfault here");
}

TEST(WorkerProcessTest, RunsWithoutAShellAndReportsExitCodes) {
    WorkerProcess echo;
    // A shell would expand the star and split the words; exec passes them as they are.
    ASSERT_TRUE(echo.Start("/bin/echo", {"a * b", "$HOME"}));
    while (!echo.Finished()) {
        WorkerProcess::WaitAny({&echo}, 100);
        echo.Pump();
    }
    EXPECT_EQ(echo.Output(), "a * b $HOME\n");
    EXPECT_EQ(echo.ExitCode(), 0);

    WorkerProcess missing;
    // Start succeeds even though the program doesn't exist; the failure shows only later, as exit
    // code 127. Callers must check the exit code as well.
    ASSERT_TRUE(missing.Start("/nonexistent/duel", {}));
    while (!missing.Finished()) {
        WorkerProcess::WaitAny({&missing}, 100);
        missing.Pump();
    }
    EXPECT_EQ(missing.ExitCode(), 127);
    EXPECT_FALSE(WorkerProcess::SelfExecutable().empty());
}

TEST(ProgressBarTest, LineShowsCountAndTimeLeft) {
    // With nothing done there is no pace to estimate from, hence "--". Next, 4 steps in 20 s make
    // 5 s each, so the 6 remaining take 30s.
    EXPECT_EQ(TerminalProgressBar::Line("lab", 0, 10, 0, 10), "lab [..........] 0/10  left --");
    EXPECT_EQ(TerminalProgressBar::Line("lab", 4, 10, 20, 10), "lab [####......] 4/10  left 30s");
    EXPECT_EQ(TerminalProgressBar::Duration(185), "3m05s");
    EXPECT_EQ(TerminalProgressBar::Duration(3720), "1h02m");
    // Off the terminal nothing is drawn.
    TerminalProgressBar quiet("lab", 10, false);
    quiet.Update(5);
    EXPECT_FALSE(quiet.Enabled());
}

}  // namespace
