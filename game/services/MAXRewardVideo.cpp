/*
 * Runs the cycle of a rewarded video: load, show, report, close, load again. Initialize subscribes
 * to the client and requests the first video; each later load follows a hidden video, a failed
 * display or a retry timer. The On...Event methods run on the network's thread and only post work,
 * while the methods without that prefix change state on the main thread. ShowRewardVideo stores
 * the request record that those handlers report to, and m_IsRVSuccess carries the reward from its
 * callback to the close. SetClient must come before Initialize.
 */
#include "services/MAXRewardVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/MediationClient.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/GameSettings.h"
#include "services/AdsManagerBase.h"
#include "services/MainThreadDispatcher.h"
#include "services/RewardVideoEvents.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::MAXRewardVideo)

namespace CorvaneSDKSlim {

// The default delay of -1 takes the plain queue, which runs the work in the drain itself. Zero or
// more takes the timed queue, so even a delay of 0 goes through a routine.
template <class F>
void MAXRewardVideo::OnMainThread(F i_Work, float i_Delay) {
    std::weak_ptr<int> alive = m_Alive;
    auto work = [this, alive, w = std::move(i_Work)]() mutable {
        if (alive.lock()) w();
    };
    if (i_Delay >= 0) MainThreadDispatcher::Post(std::move(work), i_Delay);
    else MainThreadDispatcher::Post(std::move(work));
}

// A reference into the settings: the availability check runs from the ads manager's update.
const std::string& MAXRewardVideo::AdUnitId() {
    // Static, so the returned reference stays valid when there are no settings.
    static const std::string kNone;
    const GameSettings* settings = GameSettings::Instance();
    if (!settings) return kNone;
#ifdef __ANDROID__
    return settings->AdsMediation.MAXRewardVideoAdUnitIdAndroid;
#else
    return settings->AdsMediation.MAXRewardVideoAdUnitIdIOS;
#endif
}

void MAXRewardVideo::SetClient(std::shared_ptr<engine::MediationClient> i_Client) {
    // Handing over the same client again keeps its subscriptions. A different one starts
    // unsubscribed and needs Initialize before its callbacks arrive here.
    if (m_Client == i_Client) return;
    if (m_Client && m_Subscribed) {
        m_Client->OnRewardedAdLoadedEvent.UnsubscribeAll(this);
        m_Client->OnRewardedAdLoadFailedEvent.UnsubscribeAll(this);
        m_Client->OnRewardedAdDisplayFailedEvent.UnsubscribeAll(this);
        m_Client->OnRewardedAdDisplayedEvent.UnsubscribeAll(this);
        m_Client->OnRewardedAdClickedEvent.UnsubscribeAll(this);
        m_Client->OnRewardedAdHiddenEvent.UnsubscribeAll(this);
        m_Client->OnRewardedAdReceivedRewardEvent.UnsubscribeAll(this);
        m_Subscribed = false;
    }
    m_Client = std::move(i_Client);
}

void MAXRewardVideo::Initialize() {
    if (!m_Client) {
        engine::log::Error("{} : Initialize() no mediation client was handed to the rewarded-video part", Name());
        return;
    }
    // The flag keeps a repeated Initialize from subscribing twice, which would handle each
    // callback twice; such a call only requests another load.
    if (!m_Subscribed) {
        m_Client->OnRewardedAdLoadedEvent.Subscribe(this, &MAXRewardVideo::OnRewardedAdLoadedEvent);
        m_Client->OnRewardedAdLoadFailedEvent.Subscribe(this, &MAXRewardVideo::OnRewardedAdLoadFailedEvent);
        m_Client->OnRewardedAdDisplayFailedEvent.Subscribe(this, &MAXRewardVideo::OnRewardedAdDisplayFailedEvent);
        m_Client->OnRewardedAdDisplayedEvent.Subscribe(this, &MAXRewardVideo::OnRewardedAdDisplayedEvent);
        m_Client->OnRewardedAdClickedEvent.Subscribe(this, &MAXRewardVideo::OnRewardedAdClickedEvent);
        m_Client->OnRewardedAdHiddenEvent.Subscribe(this, &MAXRewardVideo::OnRewardedAdHiddenEvent);
        m_Client->OnRewardedAdReceivedRewardEvent.Subscribe(this, &MAXRewardVideo::OnRewardedAdReceivedRewardEvent);
        m_Subscribed = true;
    }
    LoadRewardVideo();
}

void MAXRewardVideo::LoadRewardVideo() {
    if (m_Client) m_Client->LoadRewardedAd(AdUnitId());
}

bool MAXRewardVideo::IsRewardVideoAvailable() { return m_Client && m_Client->IsRewardedAdReady(AdUnitId()); }

void MAXRewardVideo::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) {
    // Stored before either branch, because the opening handler and the later callbacks report to
    // this member. It replaces the previous record even if no video is then shown.
    m_RewardVideoEventsDummy = std::move(i_RewardVideoEvents);
    if (i_IsDummyAd) {
        // The opening handler also mutes the sound; SimulateShownSuccessAndClose leads to the
        // close that restores it.
        RewardedAdDisplayed();
        return;
    }
    if (!m_Client) return;
    // The ads manager checks availability before asking; a request without a video does nothing.
    const std::string& adUnit = AdUnitId();
    // The editor skips the readiness test. A null record is allowed and shows under the placement
    // "None".
    if (m_Client->IsRewardedAdReady(adUnit) || AdsManagerBase::k_IsEditor)
        m_Client->ShowRewardedAd(adUnit, m_RewardVideoEventsDummy ? m_RewardVideoEventsDummy->PlacementId : "None");
}

void MAXRewardVideo::SimulateShownSuccessAndClose() {
    // The reward comes first so that the close, which follows after k_CloseDelay, reports success.
    RewardedAdReceivedReward();
    RewardedAdHidden();
}

void MAXRewardVideo::SimulateFailedRewardVideoLoad() { RewardedAdLoadFailed(); }

void MAXRewardVideo::OnDestroy() {
    // Unsubscribing stops new callbacks; resetting the token then disarms work that is already
    // queued.
    SetClient(nullptr);
    m_Alive.reset();
}

// --- network thread: every callback moves to the main thread ---

void MAXRewardVideo::OnRewardedAdLoadedEvent(const std::string&) {
    OnMainThread([this] { RewardedAdLoaded(); });
}

void MAXRewardVideo::OnRewardedAdLoadFailedEvent(const std::string&, int) {
    // Retries are named delayed calls of the scene, which only the main thread may schedule.
    OnMainThread([this] { RewardedAdLoadFailed(); });
}

void MAXRewardVideo::OnRewardedAdDisplayFailedEvent(const std::string& i_AdUnitId, int i_ErrorCode) {
    // The id is copied because the work runs after this callback has returned and its reference
    // may be gone.
    OnMainThread([this, adUnit = i_AdUnitId, i_ErrorCode] { RewardedAdDisplayFailed(adUnit, i_ErrorCode); });
}

void MAXRewardVideo::OnRewardedAdDisplayedEvent(const std::string&) {
    OnMainThread([this] { RewardedAdDisplayed(); });
}

void MAXRewardVideo::OnRewardedAdClickedEvent(const std::string&) {}

void MAXRewardVideo::OnRewardedAdHiddenEvent(const std::string&) {
    // The wait of 0.05 seconds lets a reward that arrives just after the hidden callback set
    // m_IsRVSuccess before RewardedAdClosed reads it. The next load is posted without that wait.
    OnMainThread([this] { RewardedAdClosed(); }, k_CloseDelay);
    OnMainThread([this] { LoadRewardVideo(); });
}

void MAXRewardVideo::OnRewardedAdReceivedRewardEvent(const std::string&) {
    OnMainThread([this] { RewardedAdReceivedReward(); });
}

// --- main thread ---

void MAXRewardVideo::RewardedAdLoaded() { m_RetryAttempt = 0; }

void MAXRewardVideo::RewardedAdLoadFailed() {
    // Counted before the power is taken, so the first wait is 2 seconds and not 1. A third failure
    // in a row gives 2^3 = 8 seconds; a sixth uses min(4, 6) = 4 and waits 16, while the count
    // itself keeps growing.
    ++m_RetryAttempt;
    m_RetryDelay = std::pow(2.0, std::min(k_MaxRetryExponent, m_RetryAttempt));
    Invoke("LoadRewardVideo", static_cast<float>(m_RetryDelay), [this] { LoadRewardVideo(); });
}

void MAXRewardVideo::RewardedAdDisplayFailed(const std::string& i_AdUnitId, int i_ErrorCode) {
    if (m_RewardVideoEventsDummy) m_RewardVideoEventsDummy->OnFailed(IAdNetworkError(i_ErrorCode, i_AdUnitId));
    m_AudioMuter.Unmute(GetScene());
    // Loads at once and leaves the retry count alone; only failed loads back off.
    LoadRewardVideo();
}

void MAXRewardVideo::RewardedAdDisplayed() {
    // Muted before the record is told, so its opening callback already runs in silence.
    m_AudioMuter.Mute(GetScene());
    if (m_RewardVideoEventsDummy) m_RewardVideoEventsDummy->OnOpened();
}

void MAXRewardVideo::RewardedAdReceivedReward() {
    m_IsRVSuccess = true;
    if (m_RewardVideoEventsDummy) m_RewardVideoEventsDummy->OnSuccess();
}

// Main-thread counterpart of OnRewardedAdHiddenEvent, used by the simulation; the close still goes
// through the dispatcher for its delay.
void MAXRewardVideo::RewardedAdHidden() {
    OnMainThread([this] { RewardedAdClosed(); }, k_CloseDelay);
    LoadRewardVideo();
}

void MAXRewardVideo::RewardedAdClosed() {
    if (m_RewardVideoEventsDummy) m_RewardVideoEventsDummy->OnClosed(m_IsRVSuccess);
    // Cleared after the report, so a later video closed without a reward reports false.
    m_IsRVSuccess = false;
    m_AudioMuter.Unmute(GetScene());
}

}  // namespace CorvaneSDKSlim
