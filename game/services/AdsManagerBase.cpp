/*
 * Brings up the ad network and sends rewarded video requests to it. Waking up subscribes to the
 * remote config and starts a timeout; either one can lead to InitMediation, and the adapter's
 * callback then sets IsInit, without which requests are refused and availability is not polled. A
 * request puts its callbacks into one event record that is reused and handed to the adapter.
 * Update watches availability and raises an event when it changes.
 */
#include "services/AdsManagerBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "services/AdsManager.h"
#include "services/MAXMediation.h"
#include "services/MainThreadDispatcher.h"
#include "services/RemoteSettingsManager.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {

void AdsManagerBase::Reflect(engine::Reflector& r) {
    Singleton<AdsManager>::Reflect(r);
    r("AdsAlwaysAvailableInEditor", AdsAlwaysAvailableInEditor)("RemoteConfigTimeoutSeconds", RemoteConfigTimeoutSeconds);
}

void AdsManagerBase::OnAwakeEvent() {
    Singleton<AdsManager>::OnAwakeEvent();
    // Reflected data may have switched this on. Outside the editor it is forced off before
    // anything reads it here, so the remote switches decide on a device.
    if (!k_IsEditor) AdsAlwaysAvailableInEditor = false;
    SetRefs();
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Subscribe(this, &AdsManagerBase::OnFirebaseRemotConfigUpdated);
    // The last argument marks the entry with its owner, which is how OnDestroy finds it again and
    // takes it out.
    RewardVideoEventsGlobal.CloseEvent.Add(
        [this](const std::string& i_PlacementId, bool i_IsRVSuccess) { OnRewardVideoClosed(i_PlacementId, i_IsRVSuccess); },
        this);
    OnRewardVideoAvailabilityChange.Subscribe(this, &AdsManagerBase::onRewardVideoAvailabilityChange);
    engine::AppLifecycle::OnPause.Subscribe(this, &AdsManagerBase::OnApplicationPause);
    // Fallback for a remote config that does not arrive in time: the mediation then starts with
    // the remote values known at that moment.
    Invoke("RemoteConfigTimeout", static_cast<float>(RemoteConfigTimeoutSeconds), [this] { RemoteConfigTimeout(); });
}

void AdsManagerBase::SetRefs() {
    // An adapter that is already set is kept; only a missing one is searched for among the
    // children, inactive ones included.
    if (!IMediationNetwork) IMediationNetwork = GetComponentInChildren<MAXMediation>(true);
    // Networks deliver their callbacks on other threads; this carries them to the main thread.
    if (!GetComponent<MainThreadDispatcher>()) GetSceneObject().AddComponent<MainThreadDispatcher>();
}

void AdsManagerBase::OnDestroy() {
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Unsubscribe(this, &AdsManagerBase::OnFirebaseRemotConfigUpdated);
    // The static record and event outlive this manager: take its subscribers out.
    RewardVideoEventsGlobal.RemoveCallbacksOf(this);
    OnRewardVideoAvailabilityChange.Unsubscribe(this, &AdsManagerBase::onRewardVideoAvailabilityChange);
    engine::AppLifecycle::OnPause.Unsubscribe(this, &AdsManagerBase::OnApplicationPause);
    // The init callback holds a weak reference to this token. Once the token is gone, a late
    // callback does nothing instead of using a destroyed manager.
    m_Alive.reset();
    Singleton<AdsManager>::OnDestroy();
}

// The flag is ignored, so either value leads to an attempt to start. The timeout is dropped
// because this call takes its place.
void AdsManagerBase::OnFirebaseRemotConfigUpdated(bool) {
    CancelInvoke("RemoteConfigTimeout");
    InitMediation();
}

void AdsManagerBase::RemoteConfigTimeout() { InitMediation(); }

void AdsManagerBase::InitMediation() {
    // The flag is set only once all conditions hold. If the timeout finds ads disabled, nothing is
    // marked, and a later config update that enables them still starts the mediation. After a
    // start, each further call returns here, so the adapter is initialised at most once.
    if (m_WasInitMediationCalled || !IMediationNetwork || !IsAdsMediationRemotelyEnabled()) return;
    m_WasInitMediationCalled = true;
    std::weak_ptr<int> alive = m_Alive;
    IMediationNetwork->Init([this, alive] {
        if (alive.lock()) OnMediationInitialized();
    });
}

// IsInit is set before the event is raised, so a listener can request a video straight away.
void AdsManagerBase::OnMediationInitialized() {
    IsInit = true;
    OnAdsMediationInitialized.InvokeSafe();
}

void AdsManagerBase::OnApplicationPause(bool i_Pause) {
    if (!k_IsEditor && IMediationNetwork) IMediationNetwork->OnApplicationPause(i_Pause);
}

bool AdsManagerBase::IsAdsMediationRemotelyEnabled() const {
    // With the override on, the remote settings are not read here; the rewarded video check below
    // reads them first in either case.
    return AdsAlwaysAvailableInEditor || RemoteSettingsManager::Instance()->FirebaseRemoteConfig.IsAdsEnabled.Value();
}

bool AdsManagerBase::IsRewardVideoRemotelyEnabled() const {
    return RemoteSettingsManager::Instance()->FirebaseRemoteConfig.IsRewardVideosEnabled.Value() ||
           AdsAlwaysAvailableInEditor;
}

bool AdsManagerBase::UseDummyAds() const {
    const GameConfig* config = GameConfig::Instance();
    return config && config->AdsMediation.UseDummyAdsOnDevice();
}

// Three sources are asked in turn: a real video from an initialised network, the editor override,
// then dummy ads. Only the first depends on IsInit and on the remote switch.
bool AdsManagerBase::IsRewardVideoLoaded() const {
    if (IsAdsMediationRemotelyEnabled() && IsInit && IMediationNetwork && IMediationNetwork->IsRewardVideoAvailable())
        return true;
    if (k_IsEditor && AdsAlwaysAvailableInEditor) return true;
    return UseDummyAds();
}

// Success means only that the request went to the adapter; how the video ended is told by the
// callbacks. The other results name the first condition that failed, so the order of the checks
// decides what the caller is told.
eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(RewardVideoEvents::SuccessCallback i_SuccessCallback,
                                                       const std::string& i_PlacementName,
                                                       RewardVideoEvents::OpenCallback i_OpenCallback,
                                                       RewardVideoEvents::CloseCallback i_CloseCallback,
                                                       RewardVideoEvents::FailCallback i_FailCallback) {
    if (!IsInit) return eRewardVideoCallResult::AdsMediationNotInitialized;
    if (!IsAdsMediationRemotelyEnabled()) {
        engine::log::Error("{} : {}() Ads Mediation is disabled by RemoteSettings", GetSceneObject().Name(),
                           "ShowRewardVideo");
        return eRewardVideoCallResult::AdsMediationIsDisabledByRemoteSettings;
    }
    if (!IsRewardVideoRemotelyEnabled()) {
        engine::log::Error("{} : {}() RewardVideo is disabled by RemoteSettings", GetSceneObject().Name(),
                           "ShowRewardVideo");
        return eRewardVideoCallResult::RewardVideoIsDisabledByRemoteSettings;
    }
    // The refusals above leave the record as it was. From here on it carries this request's
    // callbacks, even if the call still ends in RewardVideoIsNotAvailable.
    m_RewardVideoEvents->ResetCallbacks(RewardVideoEventsGlobal, std::move(i_SuccessCallback), std::move(i_OpenCallback),
                                        std::move(i_CloseCallback), std::move(i_FailCallback), i_PlacementName);
    // Initialised implies an adapter; one removed since cannot show anything.
    if (!IMediationNetwork) return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    // Decided before the loaded check, so dummy mode wins even when a real video is ready.
    if (UseDummyAds()) {
        IMediationNetwork->ShowRewardVideo(m_RewardVideoEvents, true);
        return eRewardVideoCallResult::Success;
    }
    if (!IsRewardVideoLoaded()) return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    IMediationNetwork->ShowRewardVideo(m_RewardVideoEvents, false);
    return eRewardVideoCallResult::Success;
}

// Folds both outcomes into one close callback: true runs the first action, false the second, and
// an empty one is skipped. A refused request calls neither from here, so the caller has to look at
// the result.
eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(Action i_CloseWithSuccessCallback, Action i_CloseWithFailCallback,
                                                       const std::string& i_PlacementName) {
    auto onClose = [success = std::move(i_CloseWithSuccessCallback), fail = std::move(i_CloseWithFailCallback)](
                       const std::string&, bool i_IsRVSuccess) {
        if (i_IsRVSuccess) {
            if (success) success();
        } else if (fail) {
            fail();
        }
    };
    return ShowRewardVideo(RewardVideoEvents::SuccessCallback{}, i_PlacementName, RewardVideoEvents::OpenCallback{},
                           std::move(onClose), RewardVideoEvents::FailCallback{});
}

void AdsManagerBase::ShowMediationDebugPanel() {
    if (IMediationNetwork) IMediationNetwork->ShowMediationDebugger();
}

void AdsManagerBase::ShowRewardVideoDebug() {
    ShowRewardVideo(RewardVideoEvents::SuccessCallback{}, "Debug");
}

// Only a successful close counts: with 4 videos watched, a success stores 5 and a failure leaves
// 4.
void AdsManagerBase::OnRewardVideoClosed(const std::string&, bool i_IsRVSuccess) {
    if (!i_IsRVSuccess) return;
    StorageManager* storage = StorageManager::Instance();
    storage->SetTotalVideosWatched(storage->TotalVideosWatched() + 1);
}

// A countdown by frame time limits the check to once per period instead of once per frame. The
// event is raised only when the answer differs from the last one, so a video that comes and goes
// between two checks is not reported.
void AdsManagerBase::Update() {
    if (!IsInit) return;
    m_RVAvailbilityCounterChecker -= engine::Time::DeltaTime();
    if (m_RVAvailbilityCounterChecker > 0) return;
    m_RVAvailbilityCounterChecker = k_RVAvailabilityCheckPeriod;
    const bool loaded = IsRewardVideoLoaded();
    if (loaded == m_RVAvailabilityState) return;
    // Stored before the event, so the state is already up to date while the listeners run.
    m_RVAvailabilityState = loaded;
    OnRewardVideoAvailabilityChange.InvokeSafe(loaded);
}

}  // namespace CorvaneSDKSlim
