/*
 * Answers the ads switches from two places: the dummy-ads flag lives in this object, while the ads
 * and rewarded-video switches are read and written through the remote-settings manager on each
 * call.
 */
#include "services/AdsMediation.h"

#include "engine/assets/Reflector.h"
#include "framework/DebugBuild.h"
#include "services/RemoteSettingsManager.h"

namespace CorvaneSDKSlim {

bool AdsMediation::UseDummyAdsOnDevice() const { return kIsDebugBuild && m_UseDummyAdsOnDevice; }

// The event carries the raw flag, so outside a debug build subscribers can receive true while
// UseDummyAdsOnDevice still answers false.
void AdsMediation::SetForceUseDummyAdsOnDevice(bool i_Value) {
    m_UseDummyAdsOnDevice = i_Value;
    OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.InvokeSafe(i_Value);
}

// Flips the raw flag rather than the gated answer, which is false outside a debug build and would
// make each toggle set true.
void AdsMediation::ToggleForceUseDummyAdsOnDevice() { SetForceUseDummyAdsOnDevice(!m_UseDummyAdsOnDevice); }

namespace {
// Null when there is no manager, so callers must test it; the reads then answer true and the
// writes are dropped.
FirebaseRemoteConfig* RemoteConfig() {
    RemoteSettingsManager* manager = RemoteSettingsManager::Instance();
    return manager ? &manager->FirebaseRemoteConfig : nullptr;
}
}  // namespace

// Without a scene there are no remote values; the holders' built-in defaults (on) apply.
bool AdsMediation::IsAdsEnabled() const {
    FirebaseRemoteConfig* remote = RemoteConfig();
    return remote ? remote->IsAdsEnabled.Value() : true;
}

void AdsMediation::SetIsAdsEnabled(bool i_Value) {
    if (FirebaseRemoteConfig* remote = RemoteConfig()) remote->IsAdsEnabled.SetToDefaultValue(i_Value, true);
}

bool AdsMediation::IsRewardVideosEnabled() const {
    FirebaseRemoteConfig* remote = RemoteConfig();
    return remote ? remote->IsRewardVideosEnabled.Value() : true;
}

void AdsMediation::SetIsRewardVideosEnabled(bool i_Value) {
    if (FirebaseRemoteConfig* remote = RemoteConfig()) remote->IsRewardVideosEnabled.SetToDefaultValue(i_Value, true);
}

void AdsMediation::Reflect(engine::Reflector& r) { r("m_UseDummyAdsOnDevice", m_UseDummyAdsOnDevice); }

}  // namespace CorvaneSDKSlim
