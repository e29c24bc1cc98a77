#include "ScriptMode.h"

#include <iostream>

#include "framework/DuelGame.h"
#include "framework/ScenarioRunner.h"
#include "framework/ScenarioScript.h"

namespace duel_app {

int RunScriptMode(const std::string& i_ScriptFile, const CorvaneSDKSlim::DuelGameOptions& i_Options) {
    using CorvaneSDKSlim::ScenarioRunner;
    // The whole file is read first: a typo stops the run before the game starts.
    CorvaneSDKSlim::ScenarioScript script;
    try {
        script = CorvaneSDKSlim::ScenarioScript::Load(i_ScriptFile);
    } catch (const CorvaneSDKSlim::ScenarioError& e) {
        std::cerr << e.what() << std::endl;
        return ScenarioRunner::kFailed;
    }
    CorvaneSDKSlim::DuelGame game(i_Options);
    return ScenarioRunner(game, std::cout, std::cerr).Run(script);
}

}  // namespace duel_app
