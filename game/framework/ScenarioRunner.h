#pragma once
// Plays a scenario on a running game, frame by frame at the fixed frame time, through the same
// paths a player uses: taps and drags are pointer events queued into the interface, then the
// game's input. Windowed, every frame is drawn; headless, a screenshot is skipped with a note.
#include <iosfwd>
#include <string>

#include "framework/ScenarioScript.h"

namespace CorvaneSDKSlim {

class DuelGame;

class ScenarioRunner {
public:
    static constexpr int kFailed = 3;  // exit code of a scenario that stopped on a fault

    // State lines go to i_Out; notes and faults (each "file:line: ...") to i_Err.
    ScenarioRunner(DuelGame& i_Game, std::ostream& i_Out, std::ostream& i_Err);

    // 0 when the scenario ran to its end, to quit, or until the window was closed; kFailed
    // when a command could not be carried out (the message names its line).
    int Run(const ScenarioScript& i_Script);

    // The game's state as one JSON object on one line: frame, time, gameState, turnState, level,
    // playerHealth, aiHealth, coins, screens. A part the scene does not have reads null.
    std::string StateLine() const;

private:
    // False when the window was closed while the frames ran.
    bool StepFrames(int i_Count);
    void Execute(const ScenarioScript& i_Script, const ScenarioCommand& i_Command);

    DuelGame& m_Game;
    std::ostream& m_Out;
    std::ostream& m_Err;
    bool m_Stop = false;
};

}  // namespace CorvaneSDKSlim
