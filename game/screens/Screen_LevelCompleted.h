#pragma once
// The plain level-completed screen: 90 coins, multiplied by the claim video or declined, and no
// item progress. Registered like every screen; the game itself opens the reward variant.
#include "screens/LevelCompletedScreenBase.h"

namespace CorvaneSDKSlim {

class Screen_LevelCompleted : public LevelCompletedScreenBase {
    ENGINE_COMPONENT(Screen_LevelCompleted)
public:
    static constexpr int kMoneyToReceive = 90;

    Screen_LevelCompleted() { m_MoneyToReceive = kMoneyToReceive; }

protected:
    const char* LevelTextName() const override { return "Level ID"; }
};

}  // namespace CorvaneSDKSlim
