/*
 * Turns pointer, selection and interactability flags into one visual state and fades the target
 * graphic's tint to that state's colour. The event handlers record flags without touching the
 * colour; Update compares the resulting state with the last one applied, starts a transition when
 * they differ and then advances the running fade. OnEnable applies the current state without a
 * fade, and OnDisable clears the flags and ends the fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ColorBlock::Reflect(Reflector& r) {
    r("normalColor", normalColor)("highlightedColor", highlightedColor)("pressedColor", pressedColor)(
        "selectedColor", selectedColor)("disabledColor", disabledColor)("colorMultiplier", colorMultiplier)(
        "fadeDuration", fadeDuration);
}

void Selectable::Reflect(Reflector& r) {
    r("interactable", m_Interactable)("transition", m_Transition)("colors", m_Colors)("targetGraphic",
                                                                                      m_TargetGraphic.Path());
}

Graphic* Selectable::TargetGraphic() const { return m_TargetGraphic.Get(*this); }
void Selectable::SetTargetGraphic(Graphic* i_Graphic) { m_TargetGraphic.Set(i_Graphic); }

void Selectable::SetInteractable(bool i_Value) {
    if (m_Interactable == i_Value) return;
    m_Interactable = i_Value;
    if (!i_Value) {
        // A control switched off mid-press forgets the press.
        m_PointerDown = false;
        // Selection is given up only when this object holds it, so another control's selection is
        // left alone.
        if (EventSystem* es = EventSystem::Current(); es && es->Selected() == &GetSceneObject()) es->SetSelected(nullptr);
    }
}

bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::AllowsInteraction(GetSceneObject()); }

// The order of the tests decides when several flags are set. A pressed control that is also
// selected and under the pointer shows Pressed, and after release it shows Selected, not
// Highlighted.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_PointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnEnable() {
    m_HasAppliedState = false;
    m_AppliedState = CurrentState();
    DoStateTransition(m_AppliedState, true);
    m_HasAppliedState = true;
}

void Selectable::OnDisable() {
    m_PointerDown = false;
    m_PointerInside = false;
    m_HasSelection = false;
    if (Graphic* g = TargetGraphic(); g && m_Transition == Transition::ColorTint) g->SetTint(Color::White());
    m_TintTo = m_TintFrom = Color::White();
    // A zero duration keeps Update from resuming an old fade.
    m_TintDuration = 0;
}

void Selectable::Update() {
    // The state is polled, so a change in what the canvas groups allow shows up here without any
    // notification.
    const SelectionState state = CurrentState();
    if (!m_HasAppliedState || state != m_AppliedState) {
        DoStateTransition(state, !m_HasAppliedState);
        m_AppliedState = state;
        m_HasAppliedState = true;
    }
    if (m_TintDuration > 0 && m_TintElapsed < m_TintDuration) {
        m_TintElapsed += Time::UnscaledDeltaTime();
        // The clamp makes the last step land exactly on m_TintTo, after which the elapsed time
        // ends the fade.
        const float t = math::Clamp01(m_TintElapsed / m_TintDuration);
        if (Graphic* g = TargetGraphic()) g->SetTint(Lerp(m_TintFrom, m_TintTo, t));
    }
}

void Selectable::StartTint(const Color& i_Target, bool i_Instant) {
    Graphic* g = TargetGraphic();
    // Starting from the tint now shown lets a transition interrupt a running fade without a jump
    // in colour.
    m_TintFrom = g ? g->Tint() : m_TintTo;
    m_TintTo = i_Target;
    m_TintElapsed = 0;
    m_TintDuration = i_Instant ? 0 : m_Colors.fadeDuration;
    if (g && m_TintDuration <= 0) g->SetTint(i_Target);
}

void Selectable::DoStateTransition(SelectionState i_State, bool i_Instant) {
    if (m_Transition != Transition::ColorTint) return;
    Color c = m_Colors.normalColor;
    switch (i_State) {
        case SelectionState::Normal: c = m_Colors.normalColor; break;
        case SelectionState::Highlighted: c = m_Colors.highlightedColor; break;
        case SelectionState::Pressed: c = m_Colors.pressedColor; break;
        case SelectionState::Selected: c = m_Colors.selectedColor; break;
        case SelectionState::Disabled: c = m_Colors.disabledColor; break;
    }
    const float k = m_Colors.colorMultiplier;
    // The multiplier scales alpha too: with 2, an alpha of 0.5 becomes 1.
    StartTint({c.r * k, c.g * k, c.b * k, c.a * k}, i_Instant);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (EventSystem* es = EventSystem::Current()) es->SetSelected(&GetSceneObject());
    m_PointerDown = true;
}

// The release is recorded even when the control is not interactable, so a press cannot outlast it.
void Selectable::OnPointerUp(const PointerEventData&) { m_PointerDown = false; }
void Selectable::OnPointerEnter(const PointerEventData&) { m_PointerInside = true; }
void Selectable::OnPointerExit(const PointerEventData&) { m_PointerInside = false; }
void Selectable::OnSelect() { m_HasSelection = true; }
void Selectable::OnDeselect() { m_HasSelection = false; }

}  // namespace engine
