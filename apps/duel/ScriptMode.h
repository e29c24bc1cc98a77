#pragma once
// `duel --script FILE`: boots the game (windowed or headless), plays the scenario and exits with
// its result: 0 done, 3 a fault of the scenario (named by file:line). Start-up failures are the
// caller's (exit 2).
#include <string>

namespace CorvaneSDKSlim {
struct DuelGameOptions;
}

namespace duel_app {

// i_FirstLevel above 1 is the stored level the run starts on.
int RunScriptMode(const std::string& i_ScriptFile, const CorvaneSDKSlim::DuelGameOptions& i_Options, int i_FirstLevel = 1);

}  // namespace duel_app
