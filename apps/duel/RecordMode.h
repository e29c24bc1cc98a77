#pragma once
// duel --record FILE (in the window, without --autoplay): a person plays, and every pointer event
// they make, in the frame the game received it, and the state hash at the end of each turn are
// written to FILE when the window closes, so `duel --headless --replay FILE` plays it back.
// The run steps the game by the fixed frame time, paced to the wall clock, and starts from a
// new player's state (preferences in memory) on the given level, as a replay boots.
#include <cstdint>
#include <string>

struct RecordModeOptions {
    std::string RecordPath;
    uint64_t Seed = 1;
    int FirstLevel = 1;
    int Frames = -1;  // -1: until the window closes
    std::string Assets;
    bool Verbose = false;
};

// Exit codes: 0 recorded and saved, 2 start-up failure (no display among them) or the file could
// not be written.
int RunRecordMode(const RecordModeOptions& i_Options);
