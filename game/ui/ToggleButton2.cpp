/*
 * Keeps one on/off value in step with a button, an image pair and a change event. The references
 * are looked up once, on Awake or at the first enable; each enable hooks the press to a flip of
 * the value and replays the current state, subscribers included. Presses and Set both go through
 * SetState.
 */
#include "ui/ToggleButton2.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"
#include "ui/ImageToggle.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ToggleButton2)

namespace CorvaneSDKSlim {

void ToggleButton2::Reflect(engine::Reflector& r) { r("m_isOn", m_isOn); }

void ToggleButton2::BindRefs() {
    if (m_Bound) return;
    m_Bound = true;
    m_Button = GetSceneObject().GetComponentInChildren<ExtendedButton>(true);
    m_Title = ChildRefs::Find<engine::Text>(*this, "Title");
    m_ToggleImage = GetSceneObject().GetComponentInChildren<ImageToggle>(true);
}

void ToggleButton2::OnEnable() {
    BindRefs();
    if (m_Button) m_Button->Setup([this] { SetState(!m_isOn); });
    SetState(m_isOn);
}

void ToggleButton2::Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback) {
    if (m_Title) m_Title->SetText(i_Title);
    // Runs before Clear, so the old subscriber hears this state and the new one does not.
    SetState(i_State);
    OnToggle.Clear();
    if (i_Callback) OnToggle.Subscribe(this, std::move(i_Callback));
}

void ToggleButton2::SetState(bool i_State) {
    if (m_ToggleImage) m_ToggleImage->Set(i_State);
    m_isOn = i_State;
    OnToggle.InvokeSafe(i_State);
}

}  // namespace CorvaneSDKSlim
