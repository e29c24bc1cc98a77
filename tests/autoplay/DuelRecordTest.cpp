/*
 * Checks the recorded-duel file from both sides: a sample record must survive being written as
 * JSON text and read back unchanged, and damaged text must be refused with a short, printable
 * message. Between the two, the save tests work on real files in the temporary folder, under names
 * that carry the process id so that parallel runs don't collide. They cover what is left on disk
 * after a save, planted links and targets that can't be written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "autoplay/DuelRecord.h"

namespace {

// Mixes commands with pointer events and picks values that a careless number conversion would
// change. The inputs are listed in rising frame order, because a record whose inputs go back in
// time is refused on reading.
DuelRecord Sample() {
    DuelRecord r;
    r.Build = "9.9.9";
    r.Seed = 18446744073709551557ull;  // needs all 64 bits
    r.FirstLevel = 3;
    r.Levels = 2;
    r.ScreenDpi = 160.5f;
    RecordedInput start;
    start.Frame = 31;
    start.InputKind = RecordedInput::Kind::Command;
    start.Command = eDuelCommand::StartGame;
    // Copying start keeps the Command kind; only the frame, the command and the weapon differ.
    RecordedInput pick = start;
    pick.Frame = 95;
    pick.Command = eDuelCommand::PickWeapon;
    pick.Weapon = eWeaponType::Shark;
    // Built from a default input instead of a copy of pick, so no command or weapon slips into the
    // pointer events.
    RecordedInput down;
    down.Frame = 97;
    down.Pointer.type = engine::PointerEvent::Type::Down;
    down.Pointer.position = {270.25f, 700.1f};  // not exactly representable in decimal
    // Keeps the position of down but gets a pointer id of its own, so the round trip also covers
    // an id that was set explicitly.
    RecordedInput up = down;
    up.Frame = 120;
    up.Pointer.type = engine::PointerEvent::Type::Up;
    up.Pointer.pointerId = 2;
    r.Inputs = {start, pick, down, up};
    // Each entry is turn, frame, level and state hash. The second hash has its top bit set, so it
    // would not fit a signed 64-bit number.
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
    // Compared exactly, not within a tolerance: the text must carry enough digits to give back the
    // same float. A replay fed slightly different values could drift away from the recording.
    EXPECT_EQ(back.ScreenDpi, r.ScreenDpi);
    EXPECT_EQ(back.Inputs, r.Inputs);
    EXPECT_EQ(back.Turns, r.Turns);
    // The last turn's frame counts here, since the final input is already at frame 120.
    EXPECT_EQ(back.LastFrame(), 800u);
}

TEST(DuelRecordTest, SaveReplacesTheFileWhole) {
    const auto path = std::filesystem::temp_directory_path() / ("duel-record-test-" + std::to_string(::getpid()) + ".json");
    Sample().Save(path);
    // The side file next to the target must be gone once Save returns.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
    EXPECT_EQ(DuelRecord::Load(path).Turns.size(), 2u);
    std::filesystem::remove(path);
    // A missing file has to throw; an empty record returned instead could pass for a real one.
    EXPECT_THROW(DuelRecord::Load(path), RecordError);
}

// A link planted where a temporary file could be made must not redirect the write, and a
// folder that does not exist is an error naming the file.
TEST(DuelRecordTest, SaveWritesThroughAFreshFileNeverALink) {
    const auto dir = std::filesystem::temp_directory_path() / ("duel-record-link-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto victim = dir / "victim.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // saves run.
    std::ofstream(victim) << "keep";
    const auto path = dir / "run.json";
    std::filesystem::create_symlink(victim, path.string() + ".partial");
    for (int i = 0; i < 4; ++i)  // this process's likely names too
        std::filesystem::create_symlink(victim, path.string() + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(i));
    Sample().Save(path);
    Sample().Save(path);  // and over an existing record
    EXPECT_EQ(DuelRecord::Load(path).Turns.size(), 2u);
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    std::ifstream in(victim);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "keep");
    // Counts directory entries that are not links themselves, which leaves out the planted ones.
    // What remains is victim.txt and run.json, hence 2.
    const auto countFiles = [&] {
        size_t files = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir)) files += !e.is_symlink();
        return files;
    };
    EXPECT_EQ(countFiles(), 2u) << "no temporary file is left behind";

    // The check must leave no trace: neither the target nor a probe file may exist afterwards, so
    // the count stays at 2.
    EXPECT_NO_THROW(DuelRecord::CheckWritable(dir / "next.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "next.json"));
    EXPECT_EQ(countFiles(), 2u);
    const auto missing = dir / "no-such-dir" / "x.json";
    // Checking and saving must fail with the same message, so a caller can test the path before a
    // long run and report the problem in the same words.
    for (const bool justChecking : {false, true}) {
        try {
            if (justChecking) DuelRecord::CheckWritable(missing);
            else Sample().Save(missing);
            ADD_FAILURE() << "saved into a missing folder";
        } catch (const RecordError& e) {
            // rfind with position 0 is a starts-with test: the message must open with the full
            // path.
            EXPECT_EQ(std::string(e.what()).rfind(missing.string() + ": cannot be written", 0), 0u) << e.what();
        }
    }
    // An existing folder is no valid target either, although the folder around it can be written.
    EXPECT_THROW(DuelRecord::CheckWritable(dir), RecordError);
    std::filesystem::remove_all(dir);
}

TEST(DuelRecordTest, BadRecordsAreRefusedNamingTheFault) {
    // Ends after the comma behind "screen", so each case that uses it adds its own inputs and
    // turns and the closing brace.
    const std::string head =
        R"({"format":"duel-record","formatVersion":1,"build":"1","seed":1,"firstLevel":1,"levels":1,"screen":[540,960,160],)";
    // Each case pairs a text with a fragment its message must contain. Several texts stop right
    // after the faulty field, so they rely on the header being checked in order: the one with
    // firstLevel 1e10 has no levels or screen, yet must be refused for firstLevel. Size matters
    // too: 1e400 overflows a double and fails as JSON, while 1e300 parses but is far beyond a
    // float coordinate, so a later range check has to catch it.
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
        // Values of the wrong type or beyond what a recording can hold.
        {R"({"format":7})", "not a duel record"},
        {R"({"format":["duel-record"]})", "not a duel record"},
        {R"({"format":"duel-record","formatVersion":"1"})", "format version"},
        {head + R"("inputs":[[5,"move",0,1e400,2]],"turns":[]})", "not valid JSON"},
        {R"({"format":"duel-record","formatVersion":1,"build":"1","seed":1e400})", "not valid JSON"},
        {head + R"("inputs":[[1000000000000000,"start"]],"turns":[]})", "input 0 lies beyond frame 864000"},
        {head + R"("inputs":[[-1,"start"]],"turns":[]})", "input 0 is not [frame"},
        {head + R"("inputs":[[5,"move",0,1e300,2]],"turns":[]})", "input 0 (move)"},
        {head + R"("inputs":[[5,"move",-1,1,2]],"turns":[]})", "input 0 (move)"},
        {head + R"("inputs":[[5,"move",0.5,1,2]],"turns":[]})", "input 0 (move)"},
        {head + R"("inputs":[[5,"\u0001\u001b[2J"]],"turns":[]})", R"(unknown kind "\u0001\u001b[2J")"},
        {head + R"("inputs":[],"turns":[[1,1000000000000000,1,"0123456789abcdef"]]})", "turn 0 has a turn, frame or level"},
        {head + R"("inputs":[],"turns":[[1,2,3000000000,"0123456789abcdef"]]})", "turn 0 has a turn, frame or level"},
        {head + R"("inputs":[],"turns":[[1.5,2,1,"0123456789abcdef"]]})", "turn 0 has a turn, frame or level"},
        {head + R"("inputs":{},"turns":[]})", "inputs and turns must be lists"},
        {std::string(R"({"format":"duel-record","formatVersion":1,"build":1,"seed":1)") + "}", "build is not a string"},
        {std::string(R"({"format":"duel-record","formatVersion":1,"build":"1","seed":-1)") + "}", "seed is not"},
        {R"({"format":"duel-record","formatVersion":1,"build":"1","seed":1,"firstLevel":1e10})", "firstLevel is not"},
        {R"({"format":"duel-record","formatVersion":1,"build":"1","seed":1,"firstLevel":1,"levels":-2})", "levels is not"},
        {R"({"format":"duel-record","formatVersion":1,"build":"1","seed":1,"firstLevel":1,"levels":1,"screen":[1e300,2,3]})",
         "screen is not"},
        {R"({"format":"duel-record","formatVersion":1,"build":"1","seed":1,"firstLevel":1,"levels":1,"screen":[5,2,"x"]})",
         "screen is not"},
        {"{\"format\":\"duel-record\xff\x1b\"}", "not valid JSON"},
        // Found by tools/fuzz: the parser quotes the token it stopped in, here 10^5 characters long.
        {"{\"format\": " + std::string(100000, '[') + "x", "not valid JSON"},
        {head + R"("inputs":[[5,"pick",")" + std::string(5000, 'a') + R"("]],"turns":[]})", "unknown weapon \"aaaa"},
    };
    // The message must name the source, contain the expected fragment and stay under 400
    // characters. The 5000-letter weapon name and the 100000 brackets therefore have to be cut
    // when quoted.
    for (const auto& c : cases) {
        try {
            DuelRecord::FromJson(c.text, "bad.json");
            // Reached only when FromJson returned normally, which means a bad record got through.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.json: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_LT(std::string(e.what()).size(), 400u) << std::string(e.what()).substr(0, 200);
            for (const char ch : std::string(e.what()))  // one line of printable text
                EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << e.what();
        }
    }
}

}  // namespace
