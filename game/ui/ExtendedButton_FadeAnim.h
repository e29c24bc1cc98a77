#pragma once
// An extended button that appears late: set up invisible and not interactable, it fades in after
// a delay and becomes interactable when the delay ends (decline buttons of result screens).
#include "combat/TweenData.h"
#include "engine/tween/Tween.h"
#include "ui/ExtendedButton.h"

namespace CorvaneSDKSlim {

class ExtendedButton_FadeAnim : public ExtendedButton {
    ENGINE_COMPONENT(ExtendedButton_FadeAnim)
public:
    using ExtendedButton::Setup;
    // Ignored while set up. The callbacks are installed as by the plain Setup.
    void Setup(const TweenData& i_TweenData, Action i_OnClick, PointerCallback i_OnDownEvent = {},
               PointerCallback i_OnUpEvent = {}, PointerCallback i_OnBeginDragEvent = {},
               PointerCallback i_OnDragEvent = {}, PointerCallback i_OnEndDragEvent = {},
               InteractivityCallback i_OnInteractivityChanged = {});

    // The delay ended: the button can be pressed.
    virtual void OnFadeAnimDelayCallback();
    // Fades the button's canvas group in (or out) over the record's duration after its delay.
    virtual void FadeButton(bool i_Enable, const TweenData& i_TweenData, engine::TweenCallback i_OnComplete);
    // Jumps the pending delay and fade to their ends, then resets as every button does.
    void ResetState() override;

    // Tween ids of this button's delay and fade (unique per button for the run).
    int DelayTweenId() const;
    int FadeTweenId() const;

protected:
    // The fade set-up without callbacks (the rewarded-video button installs its own).
    void StartFadeSetup(const TweenData& i_TweenData);

    engine::Tween m_DelayTween;
    engine::Tween m_FadeTween;
};

}  // namespace CorvaneSDKSlim
