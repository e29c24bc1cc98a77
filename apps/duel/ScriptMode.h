#pragma once
// `duel --script FILE`: boots the game (windowed or headless), plays the scenario and exits with
// its result: 0 done, 3 a fault of the scenario (named by file:line). Start-up failures are the
// caller's (exit 2).
#include <string>

namespace CorvaneSDKSlim {
struct DuelGameOptions;
}

namespace duel_app {

int RunScriptMode(const std::string& i_ScriptFile, const CorvaneSDKSlim::DuelGameOptions& i_Options);

}  // namespace duel_app
