/*
 * Holds an on/off state and shows it by placing a knob at one of two marker positions and
 * switching the knob's images. Presses, Set and enabling all go through SetState, which stores the
 * value and then notifies OnToggle. Only a press animates the knob.
 */
#include "ui/ToggleButton.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ChildRefs.h"
#include "ui/ImageToggle.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ToggleButton)

namespace CorvaneSDKSlim {

void ToggleButton::Reflect(engine::Reflector& r) { r("m_isOn", m_isOn); }

void ToggleButton::BindRefs() {
    if (m_Bound) return;
    m_Bound = true;
    m_Button = GetSceneObject().GetComponentInChildren<engine::Button>(true);
    m_Title = ChildRefs::Require<engine::Text>(*this, "Title");
    m_ToggleImage = GetSceneObject().GetComponentInChildren<ImageToggle>(true);
    if (engine::SceneObject* o = ChildRefs::RequireObject(*this, "offPosition")) m_OffPosition = &o->GetTransform();
    if (engine::SceneObject* o = ChildRefs::RequireObject(*this, "onPosition")) m_OnPosition = &o->GetTransform();
}

void ToggleButton::OnEnable() {
    BindRefs();
    if (m_Button) m_Button->OnClick.Subscribe(this, [this] { OnPressed(); });
    // Puts the knob back in line with the stored state without a slide. This notifies OnToggle as
    // well, so a subscribed callback runs on each enable.
    SetState(m_isOn, false);
}

void ToggleButton::OnDisable() {
    if (m_Button) m_Button->OnClick.Clear();
}

void ToggleButton::Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback) {
    if (m_Title) m_Title->SetText(i_Title);
    // Applied before the new callback is subscribed, so that callback does not receive this
    // initial value.
    SetState(i_State, false);
    OnToggle.Clear();
    if (i_Callback) OnToggle.Subscribe(this, std::move(i_Callback));
}

void ToggleButton::SetState(bool i_SetTrue, bool i_Animate) {
    // Stops a slide still running from an earlier press, which would otherwise keep moving the
    // knob towards the old marker. It is found because the slide below names this button as its
    // target.
    engine::TweenEngine::Get().Kill(this);
    engine::Transform* marker = i_SetTrue ? m_OnPosition : m_OffPosition;
    if (m_ToggleImage && marker) {
        engine::Transform& knob = m_ToggleImage->GetTransform();
        if (i_Animate)
            engine::Tweens::LocalMove(knob, marker->LocalPosition(), 0.25f).SetEase(engine::Ease::OutCirc).SetTarget(this);
        else
            knob.SetLocalPosition(marker->LocalPosition());
    }
    // The images switch at once, even while the knob is still sliding.
    if (m_ToggleImage) m_ToggleImage->Set(i_SetTrue);
    m_isOn = i_SetTrue;
    // Comes after the state is stored, so a callback that reads it sees the new value. It fires
    // even when the state has not changed.
    OnToggle.InvokeSafe(i_SetTrue);
}

void ToggleButton::OnPressed() {
    engine::TweenEngine::Get().Kill(this);
    SetState(!m_isOn, true);
}

}  // namespace CorvaneSDKSlim
