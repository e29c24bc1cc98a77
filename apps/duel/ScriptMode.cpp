#include "ScriptMode.h"

#include <iostream>

#include "framework/DuelGame.h"
#include "framework/ScenarioRunner.h"
#include "framework/ScenarioScript.h"
#include "services/StorageManager.h"

namespace duel_app {

int RunScriptMode(const std::string& i_ScriptFile, const CorvaneSDKSlim::DuelGameOptions& i_Options, int i_FirstLevel) {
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
    // Before the first frame, which loads the stored level's arena.
    if (i_FirstLevel > 1) CorvaneSDKSlim::StorageManager::Instance()->SetCurrentLevel(i_FirstLevel);
    return ScenarioRunner(game, std::cout, std::cerr).Run(script);
}

}  // namespace duel_app
