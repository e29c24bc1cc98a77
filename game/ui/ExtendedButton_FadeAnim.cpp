/*
 * Delays a button's appearance with two tweens that share one delay: one call makes the button
 * interactable when the delay ends, and a fade of the canvas group starts at that same moment.
 * Each button derives two tween ids from its serial, which lets a new set-up or a reset end
 * exactly its own pending tweens.
 */
#include "ui/ExtendedButton_FadeAnim.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ExtendedButton_FadeAnim)

namespace CorvaneSDKSlim {
namespace {
// Button tween ids live above the game's own ids.
constexpr int k_FirstButtonTweenId = 1 << 20;
}  // namespace

// Doubling the serial leaves room for the fade id right after: serial 3 gives 1048582 for the
// delay and 1048583 for the fade. The modulo keeps the largest id within a 32-bit int.
int ExtendedButton_FadeAnim::DelayTweenId() const { return k_FirstButtonTweenId + static_cast<int>(Serial() % (1u << 29)) * 2; }
int ExtendedButton_FadeAnim::FadeTweenId() const { return DelayTweenId() + 1; }

void ExtendedButton_FadeAnim::Setup(const TweenData& i_TweenData, Action i_OnClick, PointerCallback i_OnDownEvent,
                                    PointerCallback i_OnUpEvent, PointerCallback i_OnBeginDragEvent,
                                    PointerCallback i_OnDragEvent, PointerCallback i_OnEndDragEvent,
                                    InteractivityCallback i_OnInteractivityChanged) {
    if (_IsSetup) return;
    MarkSetup();
    InstallCallbacks(std::move(i_OnClick), std::move(i_OnDownEvent), std::move(i_OnUpEvent), std::move(i_OnBeginDragEvent),
                     std::move(i_OnDragEvent), std::move(i_OnEndDragEvent), std::move(i_OnInteractivityChanged));
    StartFadeSetup(i_TweenData);
}

void ExtendedButton_FadeAnim::StartFadeSetup(const TweenData& i_TweenData) {
    // Setup has already done this, and repeating it is harmless; callers that enter here directly
    // need it.
    MarkSetup();
    Button::SetInteractable(false);  // the flag only: the look stays until the delay ends
    SetGraphicsVisibility(false);
    engine::TweenEngine::Get().Kill(DelayTweenId());
    engine::TweenEngine::Get().Kill(FadeTweenId());
    m_DelayTween = engine::Tweens::DelayedCall(i_TweenData.Delay, [this] { OnFadeAnimDelayCallback(); })
                       .SetId(DelayTweenId())
                       .SetLink(GetSceneObject());
    FadeButton(true, i_TweenData, {});
}

// The flag was cleared through the base class without an event, so this counts as a change: it
// refreshes the look and notifies the owner.
void ExtendedButton_FadeAnim::OnFadeAnimDelayCallback() { SetInteractable(true); }

void ExtendedButton_FadeAnim::FadeButton(bool i_Enable, const TweenData& i_TweenData, engine::TweenCallback i_OnComplete) {
    engine::TweenEngine::Get().Kill(FadeTweenId());
    // Without a canvas group the tween still runs, reading 0 and writing nothing, so a completion
    // callback can still be attached.
    engine::CanvasGroup* group = m_CanvasGroup;
    static float s_NoGroup = 0;
    m_FadeTween = engine::Tweens::To([group] { return group ? group->Alpha() : s_NoGroup; },
                                     [group](float v) {
                                         if (group) group->SetAlpha(v);
                                     },
                                     i_Enable ? 1.0f : 0.0f, i_TweenData.Duration)
                      .SetEase(i_TweenData.Ease)
                      .SetDelay(i_TweenData.Delay)
                      .SetId(FadeTweenId())
                      .SetLink(GetSceneObject());
    if (i_OnComplete) m_FadeTween.OnComplete(std::move(i_OnComplete));
}

void ExtendedButton_FadeAnim::ResetState() {
    // Completing the delay can run its callback and enable the button, so the base reset must come
    // last to switch it off again.
    engine::TweenEngine::Get().Kill(DelayTweenId(), true);
    engine::TweenEngine::Get().Kill(FadeTweenId(), true);
    ExtendedButton::ResetState();
}

}  // namespace CorvaneSDKSlim
