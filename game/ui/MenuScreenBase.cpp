/*
 * Runs the opening and closing sequence of a screen. Open and Close first tell the manager, then
 * start a fade on the canvas group; when the fade completes, the end methods update the manager's
 * open list, and a close also deactivates the object. Both directions share one tween, so at most
 * one fade is in progress. A call without animation takes the same path with a duration of zero.
 * The references have to be bound first, or there are no buttons to switch and no group to fade.
 */
#include "ui/MenuScreenBase.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"
#include "ui/MenuManager.h"
#include "ui/MenuSettings.h"

namespace CorvaneSDKSlim {

void MenuScreenBase::Reflect(engine::Reflector& r) {
    r("DefaultAnimateOnOpen", DefaultAnimateOnOpen)("DefaultAnimateOnClose", DefaultAnimateOnClose)(
        "m_HideOnReset", m_HideOnReset);
}

void MenuScreenBase::EnsureRefs() {
    if (m_RefsSet) return;
    // Raised before the virtual call, so a nested EnsureRefs from an override returns at once.
    m_RefsSet = true;
    SetRefs();
}

void MenuScreenBase::SetRefs() {
    m_CanvasGroup = ChildRefs::Require<engine::CanvasGroup>(*this, "Canvas Group");
    std::vector<engine::Button*> buttons;
    GetSceneObject().GetComponentsInChildren(buttons, true);
    // Emptying the lists first keeps a repeated call from adding buttons twice; it also records
    // the plain buttons' flags afresh from their current values.
    m_AllPlainButtons.clear();
    m_AllPlainButtonsInteractivity.clear();
    m_AllExtendedButtons.clear();
    for (engine::Button* b : buttons) {
        if (auto* extended = dynamic_cast<ExtendedButton*>(b)) {
            extended->BindRefs();
            m_AllExtendedButtons.push_back(extended);
        } else {
            m_AllPlainButtons.push_back(b);
            // The flag list runs parallel to the plain button list: entry i belongs to button i,
            // so the two must grow together.
            m_AllPlainButtonsInteractivity.push_back(b->Interactable());
        }
    }
}

void MenuScreenBase::Reset() {
    if (m_FadeTween.IsActive()) m_FadeTween.Kill(false);  // a late completion would list a hidden screen
    GetSceneObject().SetActive(!m_HideOnReset);
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(m_HideOnReset ? 0.0f : 1.0f);
}

void MenuScreenBase::Open() { Open(DefaultAnimateOnOpen); }

void MenuScreenBase::Open(bool i_Animate) {
    m_AnimateOnOpen = i_Animate;
    // The manager hears of the opening before the object is activated or its alpha changed.
    MenuManager::Instance()->OnMenu_ScreenOpenStart(*this);
    OpenAnim();
    // A previous close left the plain buttons off, so they are restored here, as the fade starts
    // and not when it ends.
    ResetPlainButtonsInteractivity();
}

void MenuScreenBase::OpenAnim() {
    GetSceneObject().SetActive(true);
    // The fade restarts from transparent even when it interrupts a close: a screen at alpha 0.6
    // drops to 0 and then rises to 1.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    StartFade(1, m_AnimateOnOpen ? MenuSettings().ScreenFadeInDuration : 0.0f, true);
}

void MenuScreenBase::OnScreenOpenEnd() { MenuManager::Instance()->OnMenu_ScreenOpenEnd(*this); }

void MenuScreenBase::Close() { Close(DefaultAnimateOnClose); }

void MenuScreenBase::Close(bool i_Animate) {
    m_AnimateOnClose = i_Animate;
    MenuManager::Instance()->OnMenu_ScreenCloseStart(*this);
    ResetButtonsState();
    CloseAnim();
}

void MenuScreenBase::CloseAnim() { StartFade(0, m_AnimateOnClose ? MenuSettings().ScreenFadeOutDuration : 0.0f, false); }

void MenuScreenBase::OnScreenCloseEnd() {
    // The manager is told while the object is still active; deactivation comes last.
    MenuManager::Instance()->OnMenu_ScreenCloseEnd(*this);
    GetSceneObject().SetActive(false);
}

void MenuScreenBase::StartFade(float i_To, float i_Duration, bool i_Opening) {
    // The old fade ends without its completion step. If Close interrupts an opening, the opening's
    // end method never runs, so the screen was never listed and the later removal finds nothing.
    if (m_FadeTween.IsActive()) m_FadeTween.Kill(false);
    engine::CanvasGroup* group = m_CanvasGroup;
    // A screen without its group (a content error reported at load) still runs the protocol.
    static float s_Orphan = 0;
    // The link ties the tween to the scene object, since the callbacks reach the group and the
    // screen through raw pointers. The direction is captured at the start and decides which end
    // method runs.
    m_FadeTween = engine::Tweens::To([group] { return group ? group->Alpha() : s_Orphan; },
                                     [group](float v) {
                                         if (group) group->SetAlpha(v);
                                     },
                                     i_To, i_Duration)
                      .SetLink(GetSceneObject())
                      .OnComplete([this, i_Opening] {
                          if (i_Opening)
                              OnScreenOpenEnd();
                          else
                              OnScreenCloseEnd();
                      });
}

// Ignores the recorded flags and turns on even plain buttons that were authored as off;
// ResetPlainButtonsInteractivity is the call that restores the recorded values.
void MenuScreenBase::SetButtonsInteractivityOn() {
    for (ExtendedButton* b : m_AllExtendedButtons) b->SetInteractable(true);
    for (engine::Button* b : m_AllPlainButtons) b->SetInteractable(true);
}

void MenuScreenBase::SetButtonsInteractivityOff(bool i_TurnOnWithTimer) {
    for (ExtendedButton* b : m_AllExtendedButtons) b->SetInteractable(false);
    for (engine::Button* b : m_AllPlainButtons) b->SetInteractable(false);
    if (i_TurnOnWithTimer)
        Invoke("SetButtonsInteractivityOn", MenuSettings().RV_ButtonBlockDuration, [this] { SetButtonsInteractivityOn(); });
}

void MenuScreenBase::ResetButtonsState() {
    for (ExtendedButton* b : m_AllExtendedButtons) b->ResetState();
    // Keeps plain buttons from reacting during the closing fade. The recorded flags stay
    // untouched, so the next Open can bring the authored values back.
    for (engine::Button* b : m_AllPlainButtons) b->SetInteractable(false);
}

void MenuScreenBase::ResetPlainButtonsInteractivity() {
    for (size_t i = 0; i < m_AllPlainButtons.size(); ++i) m_AllPlainButtons[i]->SetInteractable(m_AllPlainButtonsInteractivity[i]);
}

}  // namespace CorvaneSDKSlim
