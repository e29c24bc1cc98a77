#pragma once
// The single entry point for rewarded videos. It hides the mediation network behind
// IMediationNetwork, starts it once the remote configuration is ready (or a time-out has passed),
// gates every request on the remote switches, polls video availability for the buttons that
// offer videos, and counts watched videos in the storage.
//
// Life: uninitialised (requests answer AdsMediationNotInitialized) until the adapter reports
// ready, then initialised for the rest of the run. A request is refused at once or runs until
// its record's close callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"
#include "services/IMediationNetwork.h"
#include "services/RewardVideoEvents.h"
#include "services/eRewardVideoCallResult.h"

namespace CorvaneSDKSlim {
class AdsManager;

class AdsManagerBase : public Singleton<AdsManager> {
    EXECUTION_ORDER(eExecutionOrder::AdsManager)
public:
    using Action = std::function<void()>;

    // This build never runs inside the editor, so the editor-only conveniences are off.
    static constexpr bool k_IsEditor = false;
    // Seconds between two availability polls.
    static constexpr float k_RVAvailabilityCheckPeriod = 2.0f;

    // Forced false outside the editor when the manager is created.
    bool AdsAlwaysAvailableInEditor = false;
    // Seconds after creation at which the mediation starts if the remote configuration has not
    // reported by then.
    int RemoteConfigTimeoutSeconds = 0;
    // The active adapter; when unset, the first MAXMediation among the manager's descendants.
    CorvaneSDKSlim::IMediationNetwork* IMediationNetwork = nullptr;
    // The mediation reported that it is ready.
    bool IsInit = false;

    // Permanent subscribers, merged into every request.
    static inline RewardVideoEvents RewardVideoEventsGlobal;
    static inline engine::Event<> OnAdsMediationInitialized;
    // i_IsAvailable: whether a rewarded video can be shown now.
    static inline engine::Event<bool> OnRewardVideoAvailabilityChange;

    void Reflect(engine::Reflector& r) override;

    // Gates.
    bool IsAdsMediationRemotelyEnabled() const;
    bool IsRewardVideoRemotelyEnabled() const;
    bool IsRewardVideoLoaded() const;

    // Requests a rewarded video. The answer is immediate; the outcome arrives later through the
    // callbacks (each receives the placement first).
    virtual eRewardVideoCallResult ShowRewardVideo(RewardVideoEvents::SuccessCallback i_SuccessCallback,
                                                   const std::string& i_PlacementName,
                                                   RewardVideoEvents::OpenCallback i_OpenCallback = {},
                                                   RewardVideoEvents::CloseCallback i_CloseCallback = {},
                                                   RewardVideoEvents::FailCallback i_FailCallback = {});
    // The game's form: one action when the video closes with its reward, the other when it
    // closes without (either may be empty).
    virtual eRewardVideoCallResult ShowRewardVideo(Action i_CloseWithSuccessCallback, Action i_CloseWithFailCallback,
                                                   const std::string& i_PlacementName);
    // The network's own debugger.
    void ShowMediationDebugPanel();
    // Debug button: a rewarded video with placement "Debug".
    void ShowRewardVideoDebug();
    // The application was paused or resumed (the engine's pause event); the adapter is told,
    // outside the editor.
    virtual void OnApplicationPause(bool i_Pause);

    // The request record every request rewrites.
    const RewardVideoEvents& CurrentRewardVideoEvents() const { return *m_RewardVideoEvents; }

protected:
    void OnAwakeEvent() override;
    void Update() override;
    void OnDestroy() override;

    virtual void SetRefs();
    // The remote configuration is ready (fetched or not): start the mediation now.
    virtual void OnFirebaseRemotConfigUpdated(bool i_IsUpdated);
    // The named delayed call "RemoteConfigTimeout".
    virtual void RemoteConfigTimeout();
    // Starts the adapter, once, when there is one and ads are remotely enabled.
    virtual void InitMediation();
    virtual void OnMediationInitialized();
    // Subscriber of the global record: a video closed with its reward counts as watched.
    virtual void OnRewardVideoClosed(const std::string& i_PlacementId, bool i_IsRVSuccess);
    virtual void onRewardVideoAvailabilityChange(bool i_IsAvailable) { (void)i_IsAvailable; }

    bool UseDummyAds() const;

    std::shared_ptr<RewardVideoEvents> m_RewardVideoEvents = std::make_shared<RewardVideoEvents>();
    float m_RVAvailbilityCounterChecker = k_RVAvailabilityCheckPeriod;
    bool m_RVAvailabilityState = false;  // the availability last reported
    bool m_WasInitMediationCalled = false;

private:
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace CorvaneSDKSlim
