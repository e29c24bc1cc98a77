#pragma once
// Turns pointer and touch data into press, release, drag and pinch events, and can act as a
// virtual joystick. Screen positions are pixels from the bottom-left corner, y up (the window's
// y-down pointer data is turned over). Positions it stores are "normalized": screen pixels divided
// by the screen's final DPI, so a drag measures the same physical length on every device.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"
#include "ui/ScreenData.h"

namespace CorvaneSDKSlim {

class InputManager : public Singleton<InputManager> {
    ENGINE_COMPONENT(InputManager)
    EXECUTION_ORDER(eExecutionOrder::InputManager)
public:
    struct Touch {
        int fingerId = 0;
        engine::Vec2 position{0};  // normalized units
    };

    // Raised only when they have subscribers (they start with the built-in empty one).
    static inline engine::Event<engine::Vec2> OnInputDown;  // pointer position, pixels
    static inline engine::Event<> OnInputUp;
    static inline engine::Event<engine::Vec2> OnDrag;
    static inline engine::Event<engine::Vec2> OnDragDelta;
    static inline engine::Event<float> OnTouchZoom;
    static inline engine::Event<float> OnTouchZoomDelta;

    bool LogScreenData = false;
    // Reads the pointer events the interface left unconsumed and presses/releases from them.
    // Switch off when a full-screen touch area calls InputDown and InputUp itself.
    bool UsePointerFallback = true;

    // A press and a release of the play area.
    void InputDown();
    void InputUp();

    bool IsInputDown() const { return m_IsInputDown; }
    // The pointer position, pixels from the bottom-left, y up.
    engine::Vec2 MousePosition() const;
    engine::Vec2 Drag() const;
    engine::Vec2 DeltaDrag() const;
    float TouchZoom() const;
    float TouchZoomDelta() const;
    engine::Vec2 JoystickDirection() const { return m_JoystickDirection; }
    engine::Vec2 JoystickPosition() const { return m_JoystickPosition; }
    engine::Vec2 JoystickHandleLocalPosition() const { return m_JoystickHandleLocalPosition; }
    // Pixels per normalized unit (the screen data's FinalDPI).
    float FinalDPI() const;
    const ScreenData& GetScreenData() const { return m_ScreenData; }

    void Reflect(engine::Reflector& r) override;

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void OnLevelStarted();
    void OnScreenChanged(int i_Width, int i_Height);
    void ReadPointer();
    void ResetJoystick();
    void CalculateJoystick();
    void CalculateTouchZoom();
    void CollectTouches();
    engine::Vec3 NormalizedPointer() const;
    void CalculateScreen();

    ScreenData m_ScreenData;
    bool m_IsInputDown = false;
    engine::Vec3 m_InputDownPosNormalized{0};
    engine::Vec3 m_LastInputPosNormalized{0};
    engine::Vec2 m_DeltaDrag{0};
    engine::Vec2 m_Drag{0};
    int m_PointerId = 0;  // the pointer whose press is in progress
    bool m_PointerChosen = false;

    std::vector<Touch> m_InitTouchList;
    std::vector<Touch> m_LastTouchList;
    std::vector<Touch> m_CurrTouchList;
    std::vector<Touch> m_DownTouches;  // fingers down now, pixels, in the order they went down
    float m_TouchZoom = 0;
    float m_TouchZoomDelta = 0;

    engine::Vec2 m_JoystickDirection{0};
    engine::Vec2 m_JoystickPosition{0};
    engine::Vec2 m_JoystickHandleLocalPosition{0};
};

}  // namespace CorvaneSDKSlim
