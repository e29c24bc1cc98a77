#pragma once
// A button that offers a rewarded video: interactable exactly while the ads manager has a video
// loaded, it requests the video on click and reports twice: at once with the request's result,
// and, when the video was shown, with the success or failure callback as it closes.
//
// Life: not set up -> tracking availability (interactable while a video is loaded) -> clicked
// (non-interactable; showing when the request succeeded) -> closed with reward (stays disabled
// when DisableButtonAfterAdShown) or without (follows availability again).
#include <functional>
#include <memory>
#include <string>

#include "services/eRewardVideoCallResult.h"
#include "ui/ExtendedButton_FadeAnim.h"

namespace CorvaneSDKSlim {

class ExtendedButton_RV : public ExtendedButton_FadeAnim {
    ENGINE_COMPONENT(ExtendedButton_RV)
public:
    using ResultCallback = std::function<void(eRewardVideoCallResult)>;

    bool DisableButtonAfterAdShown = true;
    // Off: while a video is requested or showing, the button keeps its available look.
    bool DisableVisualOnClick = true;

    void Reflect(engine::Reflector& r) override;
    void OnDestroy() override;

    // Tracks availability at once. Ignored while set up.
    void Setup(ResultCallback i_RewardVideoCallResult, Action i_CloseWithSuccessCallback, Action i_CloseWithFailCallback,
               const std::string& i_PlacementID, InteractivityCallback i_OnInteractivityChanged = {});
    // Fades in first; tracking starts when the fade delay ends.
    void Setup(const TweenData& i_TweenData, ResultCallback i_RewardVideoCallResult, Action i_CloseWithSuccessCallback,
               Action i_CloseWithFailCallback, const std::string& i_PlacementID,
               InteractivityCallback i_OnInteractivityChanged = {});

    virtual void onRewardVideoAvailabilityChange(bool i_Value);
    // True starts availability tracking and follows it; false stops it.
    void SetInteractable(bool i_Value) override;
    void SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) override;
    void OnFadeAnimDelayCallback() override;
    void ResetState() override;

    bool IsShowingAd() const { return m_IsShowingAd; }
    bool IsTrackingAvailability() const { return m_IsAutoInteractivityEventSetup; }

private:
    void CommonSetup(bool i_TrackNow, ResultCallback i_RewardVideoCallResult, Action i_CloseWithSuccessCallback,
                     Action i_CloseWithFailCallback, const std::string& i_PlacementID,
                     InteractivityCallback i_OnInteractivityChanged);
    void OnClicked();
    void OnClosedWithSuccess();
    void OnClosedWithFail();
    void SetFlag(bool i_Value, eButtonInteractivityChangeReason i_Reason);
    void SetAvailabilityTracking(bool i_On);
    static bool IsRewardVideoLoaded();

    bool m_IsShowingAd = false;
    bool m_IsAutoInteractivityEventSetup = false;
    ResultCallback m_RewardVideoCallResult;
    Action m_CloseWithSuccessCallback;
    Action m_CloseWithFailCallback;
    std::string m_PlacementID;
    // Outcome callbacks may arrive after the button is gone; they check this first.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace CorvaneSDKSlim
