#pragma once
// The game configuration's ads settings: whether the placeholder ("dummy") ads stand in for the
// mediation network. They may only do so in a debug build, so a release can never ship them.
#include "engine/core/Event.h"

namespace engine {
class Reflector;
}

namespace CorvaneSDKSlim {

class AdsMediation {
public:
    // Raised with the new value whenever the test suite forces the switch.
    static inline engine::Event<bool> OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent;

    bool UseDummyAdsOnDevice() const;
    void SetForceUseDummyAdsOnDevice(bool i_Value);
    void ToggleForceUseDummyAdsOnDevice();

    void Reflect(engine::Reflector& r);

private:
    bool m_UseDummyAdsOnDevice = false;
};

}  // namespace CorvaneSDKSlim
