#pragma once
// Base of every full-screen panel. A screen fades its "Canvas Group" in and out, switches its
// buttons on and off, and tells the menu manager when an opening or closing fade begins and ends.
//
// Life of a screen:
//   closed   - object inactive (as authored, or after a reset that hides it)
//   opening  - active, alpha rising; not yet in the manager's open list
//   open     - the opening fade completed; listed as open
//   closing  - buttons reset, alpha falling; still listed until the fade completes
// Opening during a closing fade kills that fade, so the screen stays active and is listed twice.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace CorvaneSDKSlim {

class ExtendedButton;

class MenuScreenBase : public engine::Component {
public:
    // Whether Open() and Close() without an argument fade.
    bool DefaultAnimateOnOpen = true;
    bool DefaultAnimateOnClose = true;

    void Reflect(engine::Reflector& r) override;

    // Binds the references once (the registry does it at load, since screens start inactive).
    void EnsureRefs();
    // Finds the canvas group and gathers the plain and extended buttons below, recording the plain
    // buttons' interactable flags. Overrides bind their own children and call the base first.
    virtual void SetRefs();

    // Shown or hidden at once on every game reset, without open/close bookkeeping.
    virtual void Reset();
    virtual void Open();
    virtual void Open(bool i_Animate);
    virtual void Close();
    virtual void Close(bool i_Animate);

    // Every extended and plain button on (or off; with the timer they come back on after the
    // rewarded-video block duration).
    void SetButtonsInteractivityOn();
    void SetButtonsInteractivityOff(bool i_TurnOnWithTimer);
    // Extended buttons reset, plain buttons made non-interactable.
    virtual void ResetButtonsState();
    // Plain buttons get back the flags recorded when the references were bound.
    virtual void ResetPlainButtonsInteractivity();

    // Development shortcuts.
    virtual void OpenDebug() { Open(); }
    virtual void CloseDebug() { Close(); }

    engine::CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup; }
    bool HideOnReset() const { return m_HideOnReset; }
    bool IsFading() const { return m_FadeTween.IsActive(); }

protected:
    void Awake() override { EnsureRefs(); }

    virtual void OpenAnim();
    // Subclasses that override these must call the base, which keeps the manager's list.
    virtual void OnScreenOpenEnd();
    virtual void CloseAnim();
    virtual void OnScreenCloseEnd();

    bool m_AnimateOnOpen = false;
    bool m_AnimateOnClose = false;
    bool m_HideOnReset = true;
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    std::vector<engine::Button*> m_AllPlainButtons;
    std::vector<bool> m_AllPlainButtonsInteractivity;
    std::vector<ExtendedButton*> m_AllExtendedButtons;
    engine::Tween m_FadeTween;

private:
    void StartFade(float i_To, float i_Duration, bool i_Opening);
    bool m_RefsSet = false;
};

}  // namespace CorvaneSDKSlim
