#pragma once
// duel --replay FILE: plays a recording back and checks every turn's state hash.
#include <string>

struct ReplayModeOptions {
    std::string RecordPath;
    bool Headless = true;
    std::string Assets;
    bool Verbose = false;
};

// Exit codes: 0 every turn matched, 4 a turn differs (named on stderr), 2 unreadable or malformed
// recording, one made by another build, or start-up failure.
int RunReplayMode(const ReplayModeOptions& i_Options);
