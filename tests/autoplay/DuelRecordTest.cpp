/*
 * Checks the text form of a DuelRecord: that it survives writing and reading without loss, that it
 * can be saved to a file and loaded, and that faulty text is refused with a message naming source
 * and fault. Sample supplies a record with awkward values for the first two; the refusals start
 * from handwritten JSON.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "autoplay/DuelRecord.h"

namespace {

DuelRecord Sample() {
    DuelRecord r;
    r.Build = "9.9.9";
    // Passing through a double would round this, as doubles hold integers exactly only up to 2^53.
    r.Seed = 18446744073709551557ull;  // needs all 64 bits
    r.FirstLevel = 3;
    r.Levels = 2;
    r.ScreenDpi = 160.5f;
    RecordedInput start;
    start.Frame = 31;
    start.InputKind = RecordedInput::Kind::Command;
    start.Command = eDuelCommand::StartGame;
    // Copying keeps the command kind, so only the fields that differ are set.
    RecordedInput pick = start;
    pick.Frame = 95;
    pick.Command = eDuelCommand::PickWeapon;
    pick.Weapon = eWeaponType::Shark;
    RecordedInput down;
    down.Frame = 97;
    down.Pointer.type = engine::PointerEvent::Type::Down;
    down.Pointer.position = {270.25f, 700.1f};  // not exactly representable in decimal
    RecordedInput up = down;
    up.Frame = 120;
    up.Pointer.type = engine::PointerEvent::Type::Up;
    up.Pointer.pointerId = 2;
    r.Inputs = {start, pick, down, up};
    // The second hash has its top bit set, so it would not fit a signed 64-bit number.
    r.Turns = {{1, 400, 3, 0x0123456789abcdefull}, {2, 800, 3, 0xfedcba9876543210ull}};
    return r;
}

TEST(DuelRecordTest, TextRoundTripKeepsEveryFieldExactly) {
    const DuelRecord r = Sample();
    const DuelRecord back = DuelRecord::FromJson(r.ToJson(), "sample");
    EXPECT_EQ(back.Build, r.Build);
    EXPECT_EQ(back.Seed, r.Seed);
    EXPECT_EQ(back.FirstLevel, r.FirstLevel);
    EXPECT_EQ(back.Levels, r.Levels);
    // Exact equality, not a tolerance: a replay needs the very same floats back.
    EXPECT_EQ(back.ScreenDpi, r.ScreenDpi);
    EXPECT_EQ(back.Inputs, r.Inputs);
    EXPECT_EQ(back.Turns, r.Turns);
    // The last turn, at 800, decides this, as the last input is at frame 120.
    EXPECT_EQ(back.LastFrame(), 800u);
}

TEST(DuelRecordTest, SaveReplacesTheFileWhole) {
    // The process id keeps test processes running at the same time off each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("duel-record-test-" + std::to_string(::getpid()) + ".json");
    Sample().Save(path);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
    EXPECT_EQ(DuelRecord::Load(path).Turns.size(), 2u);
    std::filesystem::remove(path);
    EXPECT_THROW(DuelRecord::Load(path), RecordError);
}

TEST(DuelRecordTest, BadRecordsAreRefusedNamingTheFault) {
    // A valid header left open after its last comma, so that the appended inputs and turns hold
    // the only fault.
    const std::string head =
        R"({"format":"duel-record","formatVersion":1,"build":"1","seed":1,"firstLevel":1,"levels":1,"screen":[540,960,160],)";
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"{ broken", "not valid JSON"},
        {R"({"format":"other"})", "not a duel record"},
        {R"({"format":"duel-record","formatVersion":7})", "format version"},
        {head + R"("inputs":[[5,"jump"]],"turns":[]})", "unknown kind \"jump\""},
        {head + R"("inputs":[[5,"pick","Spoon"]],"turns":[]})", "unknown weapon \"Spoon\""},
        {head + R"("inputs":[[5,"down",0,1]],"turns":[]})", "input 0 (down)"},
        {head + R"("inputs":[[9,"start"],[5,"next"]],"turns":[]})", "input 1 goes back in time"},
        {head + R"("inputs":[],"turns":[[1,2,1,"xyz"]]})", "turn 0 has a malformed hash"},
        {head + R"("inputs":[]})", "malformed record"},
    };
    // Positions in these messages count from zero: frame 5 after frame 9 is blamed on input 1, the
    // second entry.
    for (const auto& c : cases) {
        try {
            DuelRecord::FromJson(c.text, "bad.json");
            // Reached only when no exception came; the failure is noted and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.json: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
