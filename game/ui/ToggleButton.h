#pragma once
// An on/off switch on a plain button: a knob image slides between the "offPosition" and
// "onPosition" markers, an image pair shows the state, and OnToggle reports each change.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace CorvaneSDKSlim {

class ImageToggle;

class ToggleButton : public engine::Component {
    ENGINE_COMPONENT(ToggleButton)
public:
    using ToggleCallback = std::function<void(bool)>;

    engine::Event<bool> OnToggle;

    void Reflect(engine::Reflector& r) override;
    void Awake() override { BindRefs(); }
    void OnEnable() override;
    void OnDisable() override;
    void BindRefs();

    // Title, state (applied at once, which reports to the previous callback), then the new callback.
    void Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback);
    virtual void SetState(bool i_SetTrue, bool i_Animate);
    bool IsOn() const { return m_isOn; }

private:
    void OnPressed();

    engine::Button* m_Button = nullptr;
    engine::Text* m_Title = nullptr;
    ImageToggle* m_ToggleImage = nullptr;
    engine::Transform* m_OffPosition = nullptr;
    engine::Transform* m_OnPosition = nullptr;
    bool m_isOn = false;
    bool m_Bound = false;
};

}  // namespace CorvaneSDKSlim
