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

    // The remote values of the same names. Writing one sets both its default and its stored
    // value, so the choice holds until a remote value replaces it.
    bool IsAdsEnabled() const;
    void SetIsAdsEnabled(bool i_Value);
    bool IsRewardVideosEnabled() const;
    void SetIsRewardVideosEnabled(bool i_Value);

    void Reflect(engine::Reflector& r);

private:
    bool m_UseDummyAdsOnDevice = false;
};

}  // namespace CorvaneSDKSlim
