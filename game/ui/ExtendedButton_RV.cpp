/*
 * Keeps a button's interactability in step with whether the ads manager has a rewarded video
 * loaded. Both Setup overloads end in CommonSetup; the plain one listens for availability at once,
 * the tween one when the fade delay callback runs. A click requests the video, passes the result
 * on and turns the button off, and the close handlers decide what follows. State changes go
 * through SetFlag and subscriptions through SetAvailabilityTracking.
 */
#include "ui/ExtendedButton_RV.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/AdsManager.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ExtendedButton_RV)

namespace CorvaneSDKSlim {

void ExtendedButton_RV::Reflect(engine::Reflector& r) {
    ExtendedButton_FadeAnim::Reflect(r);
    r("DisableButtonAfterAdShown", DisableButtonAfterAdShown)("DisableVisualOnClick", DisableVisualOnClick);
}

// The flag goes down first, so a video closing between this call and the freeing of the object is
// ignored; after that the weak pointer no longer locks.
void ExtendedButton_RV::OnDestroy() {
    *m_Alive = false;
    SetAvailabilityTracking(false);
    ExtendedButton_FadeAnim::OnDestroy();
}

// No manager counts as no video, and the short circuit keeps Instance() from being called then.
bool ExtendedButton_RV::IsRewardVideoLoaded() {
    return !AdsManager::IsInstanceNull() && AdsManager::Instance()->IsRewardVideoLoaded();
}

void ExtendedButton_RV::Setup(ResultCallback i_RewardVideoCallResult, Action i_CloseWithSuccessCallback,
                              Action i_CloseWithFailCallback, const std::string& i_PlacementID,
                              InteractivityCallback i_OnInteractivityChanged) {
    if (_IsSetup) return;
    CommonSetup(true, std::move(i_RewardVideoCallResult), std::move(i_CloseWithSuccessCallback),
                std::move(i_CloseWithFailCallback), i_PlacementID, std::move(i_OnInteractivityChanged));
}

void ExtendedButton_RV::Setup(const TweenData& i_TweenData, ResultCallback i_RewardVideoCallResult,
                              Action i_CloseWithSuccessCallback, Action i_CloseWithFailCallback,
                              const std::string& i_PlacementID, InteractivityCallback i_OnInteractivityChanged) {
    if (_IsSetup) return;
    // CommonSetup does not test _IsSetup itself, so it runs to its end whatever the base Setup
    // does to that flag.
    ExtendedButton_FadeAnim::Setup(i_TweenData, Action{});
    CommonSetup(false, std::move(i_RewardVideoCallResult), std::move(i_CloseWithSuccessCallback),
                std::move(i_CloseWithFailCallback), i_PlacementID, std::move(i_OnInteractivityChanged));
}

void ExtendedButton_RV::CommonSetup(bool i_TrackNow, ResultCallback i_RewardVideoCallResult,
                                    Action i_CloseWithSuccessCallback, Action i_CloseWithFailCallback,
                                    const std::string& i_PlacementID, InteractivityCallback i_OnInteractivityChanged) {
    MarkSetup();
    m_IsShowingAd = false;
    m_RewardVideoCallResult = std::move(i_RewardVideoCallResult);
    m_CloseWithSuccessCallback = std::move(i_CloseWithSuccessCallback);
    m_CloseWithFailCallback = std::move(i_CloseWithFailCallback);
    m_PlacementID = i_PlacementID;
    if (i_TrackNow) {
        SetAvailabilityTracking(true);
        // The event only tells of changes from here on, so the current state is read once to cover
        // a video already loaded.
        SetFlag(IsRewardVideoLoaded(), eButtonInteractivityChangeReason::RV_Availability);
    }
    OnClick.Subscribe(this, [this] { OnClicked(); });
    if (i_OnInteractivityChanged) OnInteractivityChanged.Subscribe(this, std::move(i_OnInteractivityChanged), 1);
}

void ExtendedButton_RV::OnClicked() {
    // This is the result reported when there is no ads manager to ask.
    eRewardVideoCallResult result = eRewardVideoCallResult::AdsMediationNotInitialized;
    if (!AdsManager::IsInstanceNull()) {
        std::weak_ptr<bool> alive = m_Alive;
        result = AdsManager::Instance()->ShowRewardVideo(
            [this, alive] {
                if (auto a = alive.lock(); a && *a) OnClosedWithSuccess();
            },
            [this, alive] {
                if (auto a = alive.lock(); a && *a) OnClosedWithFail();
            },
            m_PlacementID);
    }
    // Set before the result callback and SetFlag, since IsShowingAd may be asked in the first and
    // the second reads the field.
    m_IsShowingAd = result == eRewardVideoCallResult::Success;
    if (m_RewardVideoCallResult) m_RewardVideoCallResult(result);
    SetFlag(false, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton_RV::OnClosedWithSuccess() {
    m_IsShowingAd = false;
    if (m_CloseWithSuccessCallback) m_CloseWithSuccessCallback();
    if (DisableButtonAfterAdShown) {
        // Tracking has to stop as well, or the next availability event could switch the button on
        // again.
        SetAvailabilityTracking(false);
        SetFlag(false, eButtonInteractivityChangeReason::Manual);
    }
}

void ExtendedButton_RV::OnClosedWithFail() {
    m_IsShowingAd = false;
    if (m_CloseWithFailCallback) m_CloseWithFailCallback();
    SetFlag(IsRewardVideoLoaded(), eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::onRewardVideoAvailabilityChange(bool i_Value) {
    SetFlag(i_Value, eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::SetInteractable(bool i_Value) {
    SetInteractable(i_Value, eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) {
    // True with no video loaded leaves the button off but listening, so it can turn on when one
    // arrives.
    SetAvailabilityTracking(i_Value);
    SetFlag(i_Value && IsRewardVideoLoaded(), i_Reason);
}

void ExtendedButton_RV::OnFadeAnimDelayCallback() {
    SetAvailabilityTracking(true);
    SetFlag(IsRewardVideoLoaded(), eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::ResetState() {
    SetAvailabilityTracking(false);
    ExtendedButton_FadeAnim::ResetState();
}

void ExtendedButton_RV::SetFlag(bool i_Value, eButtonInteractivityChangeReason i_Reason) {
    // The qualified call skips this class's own override, which would call SetFlag again without
    // end.
    ExtendedButton::SetInteractable(i_Value, i_Reason);
    if (!DisableVisualOnClick && (i_Reason == eButtonInteractivityChangeReason::Manual || m_IsShowingAd))
        SetAssetsState(eButtonState::Normal);
}

void ExtendedButton_RV::SetAvailabilityTracking(bool i_On) {
    // Repeated calls with the same value stop here, so the button holds at most one subscription.
    if (i_On == m_IsAutoInteractivityEventSetup) return;
    m_IsAutoInteractivityEventSetup = i_On;
    if (i_On)
        AdsManagerBase::OnRewardVideoAvailabilityChange.Subscribe(this, &ExtendedButton_RV::onRewardVideoAvailabilityChange);
    else
        AdsManagerBase::OnRewardVideoAvailabilityChange.Unsubscribe(this, &ExtendedButton_RV::onRewardVideoAvailabilityChange);
}

}  // namespace CorvaneSDKSlim
