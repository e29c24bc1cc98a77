/*
 * Offers a revive against a running countdown. OnEnable binds both buttons and starts one tween
 * that drives the circle, the number and, at its end, the game over. A video pauses that tween;
 * its outcome either continues the level or lets the countdown run on. Video, No Thanks and
 * timeout can all end the screen, so m_IsDone lets just the first of them act.
 */
#include "screens/Screen_LevelFailedwithRevive.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "screens/LevelCompletedScreenBase.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton_RV.h"
#include "ui/MenuSettings.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_LevelFailedwithRevive)

namespace CorvaneSDKSlim {

void Screen_LevelFailedwithRevive::SetRefs() {
    MenuScreenBase::SetRefs();
    m_LevelNumber = ChildRefs::Require<engine::Text>(*this, "Level ID");
    m_RVCircle = ChildRefs::Require<engine::Image>(*this, "RV Circle");
    m_ReviveTime = ChildRefs::Require<engine::Text>(*this, "Revive Time");
    if (m_ReviveTime) m_ReviveTimeScaler = &m_ReviveTime->GetTransform();
    m_ReviveButton = ChildRefs::Require<ExtendedButton_RV>(*this, "Revive Button");
    m_NoThanks = ChildRefs::Require<ExtendedButton_FadeAnim>(*this, "No Thanks Button");
}

// Rounding up keeps a number on show for its whole second: 4.2 gives "5", 4.0 gives "4", and "0"
// appears only when no time is left. Negative input counts as 0.
std::string Screen_LevelFailedwithRevive::ReviveTimeText(float i_SecondsLeft) {
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, i_SecondsLeft))));
}

void Screen_LevelFailedwithRevive::OnEnable() {
    m_IsDone = false;
    if (m_ReviveButton)
        m_ReviveButton->Setup([this](eRewardVideoCallResult r) { OnReviveResult(r); }, [this] { OnReviveSuccess(); },
                              [this] { OnReviveFailed(); }, kPlacement);
    if (m_NoThanks) m_NoThanks->Setup(LevelCompletedScreenBase::NoThanksTween(), [this] { GameOver(); });
    StartCountdown();
    if (m_LevelNumber) m_LevelNumber->SetText(LevelCompletedScreenBase::LevelText());
}

void Screen_LevelFailedwithRevive::StartCountdown() {
    const float total = MenuSettings().TimeToAllowRevive;
    m_CurrReviveDuration = total;
    m_TextPops = 0;
    if (m_RVCircle) m_RVCircle->SetFillAmount(1);
    if (m_ReviveTime) m_ReviveTime->SetText(ReviveTimeText(total));
    m_CircleTween.Kill(false);
    // The value runs linearly from total to 0 over total seconds, so it is itself the seconds
    // left. Another ease would make the shown time drift from real time.
    m_CircleTween = engine::Tweens::Value(total, 0, total, [this](float left) { OnCountdownStep(left); })
                        .SetEase(engine::Ease::Linear)
                        .SetLink(GetSceneObject())
                        .OnComplete([this] { GameOver(); });
}

void Screen_LevelFailedwithRevive::OnCountdownStep(float i_Left) {
    const float total = MenuSettings().TimeToAllowRevive;
    m_CurrReviveDuration = i_Left;
    // The circle shows the share of time left, 2 of 5 seconds being 0.4; a total of 0 gives an
    // empty circle instead of a division by zero.
    if (m_RVCircle) m_RVCircle->SetFillAmount(total > 0 ? i_Left / total : 0);
    if (!m_ReviveTime) return;
    const std::string text = ReviveTimeText(i_Left);
    // The shown text serves as the memory of the last whole second, so the number pops once per
    // change and not on every step.
    if (text == m_ReviveTime->GetText()) return;
    if (m_ReviveTimeScaler) {
        m_TextPop.Kill(true);
        m_TextPop = engine::Tweens::PunchScale(*m_ReviveTimeScaler, engine::Vec3(0.3f, 0.3f, 0), 0.3f, 6, 0.6f);
    }
    ++m_TextPops;
    m_ReviveTime->SetText(text);
}

// Success here only means that the video starts, so the countdown is held and the buttons are
// blocked. Reviving waits for OnReviveSuccess.
void Screen_LevelFailedwithRevive::OnReviveResult(eRewardVideoCallResult i_Result) {
    if (i_Result != eRewardVideoCallResult::Success) return;
    SetButtonsInteractivityOff(true);
    m_CircleTween.Pause();
}

void Screen_LevelFailedwithRevive::OnReviveSuccess() {
    if (m_IsDone) return;
    m_IsDone = true;
    // The paused countdown is dropped so that it cannot run out after the level has been
    // continued.
    m_CircleTween.Kill(false);
    if (!GameManager::IsInstanceNull()) GameManager::Instance()->LevelContinue();
    Close();
}

// Resumes the same tween where it was paused: the player keeps the remaining seconds and gets no
// fresh countdown.
void Screen_LevelFailedwithRevive::OnReviveFailed() {
    m_CircleTween.Play();
    SetButtonsInteractivityOn();
}

// Reached from No Thanks and from the tween's own completion. The flag is set before anything else
// is called, so a second arrival returns at once.
void Screen_LevelFailedwithRevive::GameOver() {
    if (m_IsDone) return;
    m_IsDone = true;
    ResetButtonsState();
    if (!GameManager::IsInstanceNull()) GameManager::Instance()->GameOver(true);
    m_CircleTween.Kill(false);
    Close();
}

}  // namespace CorvaneSDKSlim
