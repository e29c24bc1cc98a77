#include "services/AdsMediation.h"

#include "engine/assets/Reflector.h"
#include "framework/DebugBuild.h"

namespace CorvaneSDKSlim {

bool AdsMediation::UseDummyAdsOnDevice() const { return kIsDebugBuild && m_UseDummyAdsOnDevice; }

void AdsMediation::SetForceUseDummyAdsOnDevice(bool i_Value) {
    m_UseDummyAdsOnDevice = i_Value;
    OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.InvokeSafe(i_Value);
}

void AdsMediation::ToggleForceUseDummyAdsOnDevice() { SetForceUseDummyAdsOnDevice(!m_UseDummyAdsOnDevice); }

void AdsMediation::Reflect(engine::Reflector& r) { r("m_UseDummyAdsOnDevice", m_UseDummyAdsOnDevice); }

}  // namespace CorvaneSDKSlim
