#pragma once
// The on-screen picture of the virtual joystick: an outline ring where the joystick's base is and
// a handle inside it, shown while a press lasts. Sized from the canvas scaler so the ring keeps
// its physical size on every screen.
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Canvas;
class CanvasScaler;
class Image;
}  // namespace engine

class JoystickUI : public engine::Component {
    ENGINE_COMPONENT(JoystickUI)
public:
    static constexpr const char* kOutlineName = "Joystick Outline";
    static constexpr const char* kHandleName = "Joystick Handle";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetRefs();
    void OnInputDown(engine::Vec2 i_Position);
    void OnInputUp();
    void OnScreenChanged(int i_Width, int i_Height);
    void ResizeVisuals();

    engine::Image* m_JoystickOutline = nullptr;
    engine::Image* m_JoystickHandle = nullptr;
    engine::Canvas* m_Canvas = nullptr;
    engine::CanvasScaler* m_CanvasScaler = nullptr;
    float m_CurrentMatchWidthOrHeight = -1;
};
