/*
 * Plays whole duels through AutoplaySession and checks their verdicts, weapon tallies and
 * recordings. Run hands each finished duel to a callback and returns an outcome; a session built
 * from a DuelRecord replays it and compares state hashes turn by turn. The last test checks the
 * hash itself, on games stepped by hand. Sessions and games follow one another in one process, so
 * state left behind by one would show up in the next.
 */
#include <gtest/gtest.h>

#include "autoplay/AutoplaySession.h"
#include "autoplay/StateHash.h"
#include "framework/DuelGame.h"
#include "harness/GameHarness.h"

namespace {

AutoplayOptions Options(uint64_t i_Seed, int i_Levels) {
    AutoplayOptions o;
    o.Seed = i_Seed;
    o.Levels = i_Levels;
    return o;
}

// Turns each result into its JSON line, so that two runs can be compared as plain text. The
// outcome is stored only when the caller passes a pointer for it.
std::vector<std::string> Lines(AutoplaySession& i_Session, AutoplaySession::eOutcome* o_Outcome = nullptr) {
    std::vector<std::string> lines;
    const auto outcome = i_Session.Run([&](const DuelResult& d) { lines.push_back(d.ToJsonLine()); });
    if (o_Outcome) *o_Outcome = outcome;
    return lines;
}

TEST(AutoplaySessionTest, TheBotPlaysALevelToAVerdictWithEveryThrowCounted) {
    AutoplaySession session(Options(3, 1));
    std::vector<DuelResult> duels;
    const auto outcome = session.Run([&](const DuelResult& d) { duels.push_back(d); });
    ASSERT_EQ(duels.size(), 1u);
    const DuelResult& d = duels[0];
    EXPECT_EQ(outcome, AutoplaySession::eOutcome::Completed) << session.Problem();
    EXPECT_NE(d.Winner, DuelResult::eWinner::None);
    EXPECT_EQ(d.Level, 1);
    EXPECT_FALSE(d.Arena.empty());
    EXPECT_GT(d.Turns, 0);
    int throws = 0;
    // A turn is one throw, so the throws summed over the weapons must equal the turn count; a
    // throw left uncounted or counted twice breaks the equality.
    for (const auto& [type, tally] : d.Weapons) throws += tally.Throws;
    EXPECT_EQ(throws, d.Turns);
    EXPECT_EQ(session.OverdueThrows(), 0);
}

TEST(AutoplaySessionTest, ABotToldToThrowAWeaponNoCardShowsStillThrowsIt) {
    // The axe is not in the starting deck, so the bar never deals it.
    AutoplayOptions o = Options(5, 1);
    o.FirstLevel = 5;
    o.BotWeapons = {eWeaponType::Axe};
    o.MaxDuelSeconds = 300;
    AutoplaySession session(o);
    std::vector<DuelResult> duels;
    const auto outcome = session.Run([&](const DuelResult& d) { duels.push_back(d); });
    ASSERT_EQ(duels.size(), 1u);
    EXPECT_EQ(outcome, AutoplaySession::eOutcome::Completed) << session.Problem();
    // The entry has to exist before the next line, since at() throws on a missing key.
    ASSERT_TRUE(duels[0].Weapons.count(eWeaponType::Axe));
    EXPECT_GT(duels[0].Weapons.at(eWeaponType::Axe).Throws, 0);
}

TEST(AutoplaySessionTest, AGasCloudThatHurtsDuringTheOpponentsWindUpCountsForTheFlask) {
    // The flask does no damage of its own: its cloud ticks while the opponent winds up its throw.
    AutoplayOptions o = Options(7, 1);
    o.FirstLevel = 6;
    o.BotWeapons = {eWeaponType::PosionFlask};
    o.MaxDuelSeconds = 300;
    AutoplaySession session(o);
    std::vector<DuelResult> duels;
    // The outcome is not looked at: a duel cut off at its time bound still serves, as long as the
    // flask's tally has hits and damage.
    session.Run([&](const DuelResult& d) { duels.push_back(d); });
    ASSERT_EQ(duels.size(), 1u);
    ASSERT_TRUE(duels[0].Weapons.count(eWeaponType::PosionFlask));
    const WeaponTally& flask = duels[0].Weapons.at(eWeaponType::PosionFlask);
    EXPECT_GT(flask.Hits, 0);
    EXPECT_GT(flask.Damage, 0);
}

// The replays run in the same process as the recording: nothing of a torn-down game may reach
// the next one booted.
TEST(AutoplaySessionTest, ARecordingReplaysTurnForTurnAndAChangedHashIsNamed) {
    DuelRecord record;
    std::vector<std::string> played;
    {
        AutoplayOptions o = Options(8, 1);
        o.Record = true;
        AutoplaySession session(o);
        played = Lines(session);
        ASSERT_NE(session.Recording(), nullptr);
        // Copied out, because the session ends with this block while the record is needed for both
        // replays.
        record = *session.Recording();
    }
    // The second turn is altered below, so it must exist.
    ASSERT_GE(record.Turns.size(), 2u);
    EXPECT_FALSE(record.Inputs.empty());
    {
        // Seed 1 differs from the recorded seed 8 on purpose: equal lines show that the replay
        // takes its seed from the record.
        AutoplaySession replay(Options(1, 1), record);
        AutoplaySession::eOutcome outcome;
        EXPECT_EQ(Lines(replay, &outcome), played);
        // A duel cut off at its time bound replays too.
        EXPECT_NE(outcome, AutoplaySession::eOutcome::Diverged) << replay.Problem();
    }
    DuelRecord changed = record;
    // Flipping one bit guarantees a different hash while the inputs stay as recorded, so the
    // replay plays the same and only the comparison fails.
    changed.Turns[1].Hash ^= 1;
    AutoplaySession replay(Options(1, 1), changed);
    AutoplaySession::eOutcome outcome;
    Lines(replay, &outcome);
    EXPECT_EQ(outcome, AutoplaySession::eOutcome::Diverged);
    // Index 1 is reported as turn 2, counted from one. rfind from position 0 is a test for the
    // prefix.
    EXPECT_EQ(replay.Problem().rfind("turn 2 ", 0), 0u) << replay.Problem();
}

TEST(StateHashTest, SameSeedSameHashAndAnyFrameChangesIt) {
    uint64_t first, again, later;
    {
        // The block tears this game down before the second one with the same seed boots.
        testing_harness::GameHarness game(4);
        game.Frames(30);
        first = StateHash::OfGame(game.Scene());
    }
    {
        testing_harness::GameHarness game(4);
        game.Frames(30);
        again = StateHash::OfGame(game.Scene());
        game.Frames(1);
        later = StateHash::OfGame(game.Scene());
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, later);
}

}  // namespace
