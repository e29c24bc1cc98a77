#pragma once
// Holds the rate-us popup, which lives hidden on a canvas of its own, and asks it to show itself
// at every level load and after every completed level, with the level number the analytics
// report (the completed level, before the game moves on).
#include "framework/Singleton.h"

namespace CorvaneSDKSlim {

class RateUsPopUp;

class InteractionManager : public Singleton<InteractionManager> {
    ENGINE_COMPONENT(InteractionManager)
public:
    // The scene's popup (hidden ones included); null when the scene has none.
    RateUsPopUp* GetRateUsPopUp();

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelLoaded();
    void OnLevelCompleted();
    static int RateUsLevel();

    RateUsPopUp* m_RateUsPopUp = nullptr;
};

}  // namespace CorvaneSDKSlim
