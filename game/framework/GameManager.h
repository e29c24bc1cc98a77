#pragma once
// The game's state machine: which result screen opens, and how the current level moves.
#include "framework/GameManagerBase.h"

namespace CorvaneSDKSlim {

class GameManager : public GameManagerV1::GameManagerBase {
    ENGINE_COMPONENT(GameManager)
public:
    void LevelCompleted() override;
    void LevelFailed() override;
    void LevelFailedNoContinue() override;

protected:
    void OnAwakeEvent() override;
};

}  // namespace CorvaneSDKSlim
