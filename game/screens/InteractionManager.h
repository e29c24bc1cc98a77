#pragma once
// Holds the rate-us popup, which lives hidden on a canvas of its own until a level asks.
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

private:
    RateUsPopUp* m_RateUsPopUp = nullptr;
};

}  // namespace CorvaneSDKSlim
