#pragma once
// An on/off switch on an extended button: an image pair shows the state and OnToggle reports
// each change (the vibration and sound switches).
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace CorvaneSDKSlim {

class ExtendedButton;
class ImageToggle;

class ToggleButton2 : public engine::Component {
    ENGINE_COMPONENT(ToggleButton2)
public:
    using ToggleCallback = std::function<void(bool)>;

    engine::Event<bool> OnToggle;

    void Reflect(engine::Reflector& r) override;
    void Awake() override { BindRefs(); }
    void OnEnable() override;
    void BindRefs();

    void Set(const std::string& i_Title, bool i_State, ToggleCallback i_Callback);
    virtual void SetState(bool i_State);
    bool IsOn() const { return m_isOn; }
    ExtendedButton* Button() const { return m_Button; }

private:
    ExtendedButton* m_Button = nullptr;
    engine::Text* m_Title = nullptr;
    ImageToggle* m_ToggleImage = nullptr;
    bool m_isOn = false;
    bool m_Bound = false;
};

}  // namespace CorvaneSDKSlim
