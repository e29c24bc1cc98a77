/*
 * Follows one pressed pointer and derives drag, pinch and joystick state from it and from the
 * fingers that are down. Update reads the frame's pointer events, which may start or end a press,
 * and then measures the pinch if that is enabled. FixedUpdate samples the held pointer for drag
 * and joystick, measuring from the point InputDown recorded, so a press has to begin there first.
 * Drag and joystick share m_PointerId, while the pinch keeps its own list of fingers.
 */
#include "aiming/InputManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/assets/Reflector.h"
#include "engine/input/Pointer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "framework/GameManagerBase.h"

namespace CorvaneSDKSlim {

ENGINE_REGISTER_COMPONENT(InputManager)

namespace {
constexpr float kMinDragSqr = 1e-10f;

const InputVariablesEditor& InputSettings() { return GameConfig::Instance()->Input; }
}  // namespace


void InputManager::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r("LogScreenData", LogScreenData);
    r("UsePointerFallback", UsePointerFallback);
}

void InputManager::OnAwakeEvent() { CalculateScreen(); }

void InputManager::CalculateScreen() { m_ScreenData.CalculateData(LogScreenData); }

void InputManager::OnEnable() {
    GameManagerV1::GameManagerBase::OnLevelStarted.Subscribe(this, &InputManager::OnLevelStarted);
    GameManagerV1::GameManagerBase::OnScreenChanged.Subscribe(this, &InputManager::OnScreenChanged);
}

void InputManager::OnDisable() {
    GameManagerV1::GameManagerBase::OnLevelStarted.Unsubscribe(this, &InputManager::OnLevelStarted);
    GameManagerV1::GameManagerBase::OnScreenChanged.Unsubscribe(this, &InputManager::OnScreenChanged);
}

// The fallback keeps a zero or negative DPI from becoming a divisor in the conversions below.
float InputManager::FinalDPI() const {
    return m_ScreenData.FinalDPI > 0 ? m_ScreenData.FinalDPI : ScreenData::k_FallbackDPI;
}

engine::Vec2 InputManager::MousePosition() const {
    // The window reports y down; aiming reads screen positions with y up (dragging down throws up).
    const engine::Vec2 p = engine::Pointer::Position(m_PointerId);
    // On a window 1080 pixels high, a pointer reported at y 200 becomes y 880.
    return {p.x, static_cast<float>(engine::Pointer::ScreenHeight()) - p.y};
}

engine::Vec3 InputManager::NormalizedPointer() const {
    const engine::Vec2 p = MousePosition() / FinalDPI();
    return {p.x, p.y, 0};
}

engine::Vec2 InputManager::Drag() const { return m_Drag * InputSettings().DragSensitivity / FinalDPI(); }
engine::Vec2 InputManager::DeltaDrag() const { return m_DeltaDrag * InputSettings().DragSensitivity / FinalDPI(); }
float InputManager::TouchZoom() const { return m_TouchZoom / FinalDPI(); }
float InputManager::TouchZoomDelta() const { return m_TouchZoomDelta / FinalDPI(); }

// Starts a press, whether called by ReadPointer or by a touch area. The pointer must be settled
// first, because the positions recorded below are read through m_PointerId. The event is raised
// last, so subscribers already see the new press point, cleared drags and updated joystick.
void InputManager::InputDown() {
    // The pointer that went down this frame is the one the press follows (the fallback names it).
    if (!m_PointerChosen)
        for (const engine::PointerEvent& e : engine::Pointer::FrameEvents())
            if (e.type == engine::PointerEvent::Type::Down) {
                // The first Down event of the frame wins. If there is none, the previous pointer
                // id stays in use.
                m_PointerId = e.pointerId;
                break;
            }
    // The choice holds for one press only; otherwise a later direct call would skip the search and
    // follow an old pointer.
    m_PointerChosen = false;
    m_IsInputDown = true;
    m_InputDownPosNormalized = NormalizedPointer();
    m_LastInputPosNormalized = m_InputDownPosNormalized;
    m_Drag = engine::Vec2(0);
    m_DeltaDrag = engine::Vec2(0);
    // Emptying the starting list makes the next pinch calculation see a different finger count and
    // take a new baseline.
    m_InitTouchList.clear();
    m_LastTouchList.clear();
    ResetJoystick();
    OnInputDown.InvokeSafe(MousePosition());
}

// The joystick direction is left as it was, so it can still be read after release and can carry
// over into the next press.
void InputManager::InputUp() {
    m_IsInputDown = false;
    m_Drag = engine::Vec2(0);
    m_DeltaDrag = engine::Vec2(0);
    m_InitTouchList.clear();
    m_LastTouchList.clear();
    OnInputUp.InvokeSafe();
}

void InputManager::FixedUpdate() {
    if (!m_IsInputDown) return;
    const engine::Vec3 current = NormalizedPointer();
    // Drag is the total offset from the press point, while the delta covers only the movement
    // since the previous fixed step. Pressed at x 2.0, last seen at 2.5 and now at 2.6, the drag
    // is 0.6 and the delta 0.1.
    m_Drag = engine::Vec2(current - m_InputDownPosNormalized);
    m_DeltaDrag = engine::Vec2(current - m_LastInputPosNormalized);
    if (glm::dot(m_Drag, m_Drag) >= kMinDragSqr) OnDrag.InvokeSafe(m_Drag);
    if (glm::dot(m_DeltaDrag, m_DeltaDrag) >= kMinDragSqr) OnDragDelta.InvokeSafe(m_DeltaDrag);
    // Moved on even when the delta was too small to report, so tiny movements are not added up
    // into a later OnDragDelta. They still count in the total drag.
    m_LastInputPosNormalized = current;
    if (InputSettings().IsUseJoystick) CalculateJoystick();
}

void InputManager::Update() {
    // Read before the pinch, so the distances use this frame's finger positions.
    ReadPointer();
    if (InputSettings().CalculateMultiTouch) CalculateTouchZoom();
}

void InputManager::ReadPointer() {
    // Without an interface system nobody began this frame's pointer events: begin them here.
    if (engine::Pointer::BegunFrame() != engine::Time::FrameCount()) engine::Pointer::BeginFrame();
    const auto& events = engine::Pointer::FrameEvents();
    // The index is needed as well as the event, because IsConsumed is asked by position in the
    // frame's list.
    for (size_t i = 0; i < events.size(); ++i) {
        const engine::PointerEvent& e = events[i];
        // Fingers for the pinch, whatever the interface did with them.
        if (e.pointerId > 0) {
            auto it = std::find_if(m_DownTouches.begin(), m_DownTouches.end(),
                                   [&](const Touch& t) { return t.fingerId == e.pointerId; });
            // Up removes the finger, and other events move a known one. Only Down adds a finger,
            // so a move from a finger that is not in the list is ignored.
            if (e.type == engine::PointerEvent::Type::Up) {
                if (it != m_DownTouches.end()) m_DownTouches.erase(it);
            } else if (it != m_DownTouches.end()) {
                it->position = e.position;
            } else if (e.type == engine::PointerEvent::Type::Down) {
                m_DownTouches.push_back(Touch{e.pointerId, e.position});
            }
        }
        if (!UsePointerFallback || engine::Pointer::IsConsumed(i)) continue;
        // While a press lasts, further Down events are ignored, and only the Up of the same
        // pointer ends it. A second finger can therefore neither take over nor release the press.
        if (e.type == engine::PointerEvent::Type::Down && !m_IsInputDown) {
            m_PointerId = e.pointerId;
            // Tells InputDown to keep this pointer. Its own search takes the first Down of the
            // frame, which may be one the interface has consumed.
            m_PointerChosen = true;
            InputDown();
        } else if (e.type == engine::PointerEvent::Type::Up && m_IsInputDown && e.pointerId == m_PointerId) {
            InputUp();
        }
    }
}

// Places the base for a new press, then lets CalculateJoystick derive the final direction and
// handle position from it.
void InputManager::ResetJoystick() {
    const auto& settings = InputSettings();
    if (!settings.IsUseJoystick) return;
    const JoystickData& joystick = settings.Joystick;
    const engine::Vec2 pointer = MousePosition();
    if (joystick.IsResetDirection) {
        if (glm::dot(m_JoystickDirection, m_JoystickDirection) < kMinDragSqr) {
            m_JoystickDirection = engine::Vec2(0);
            m_JoystickPosition = pointer;
            m_JoystickHandleLocalPosition = pointer;
        } else {
            // Keeps only a trace of the old direction: the base lands 0.05 pixels from the
            // pointer, so the recalculated direction is close to zero but still points the same
            // way.
            m_JoystickDirection = glm::normalize(m_JoystickDirection) * 0.05f;
            m_JoystickPosition = pointer - m_JoystickDirection;
            m_JoystickHandleLocalPosition = pointer - m_JoystickDirection;
        }
    } else {
        // Puts the base where the old direction comes out again. With direction (1, 0), Radius 2
        // and 100 pixels per unit, a pointer at x 500 gives a base at x 300, and (5 - 3) / 2 is 1.
        m_JoystickPosition = pointer - m_JoystickDirection * joystick.Radius * FinalDPI();
        m_JoystickHandleLocalPosition = m_JoystickDirection;
    }
    CalculateJoystick();
}

void InputManager::CalculateJoystick() {
    const JoystickData& joystick = InputSettings().Joystick;
    const engine::Vec3 current = NormalizedPointer();
    engine::Vec2 direction = (engine::Vec2(current) - m_JoystickPosition / FinalDPI()) / joystick.Radius;
    const float length = glm::length(direction);
    // Limits the direction to the unit circle. The length keeps its value from before the limit,
    // which the next test relies on.
    if (length > 1) direction /= length;
    // A base that is not static is pulled along once the pointer leaves the circle, so it trails
    // by exactly one radius.
    if (!joystick.IsStatic && length > 1)
        m_JoystickPosition = MousePosition() - direction * joystick.Radius * FinalDPI();
    m_JoystickDirection = direction;
    m_JoystickHandleLocalPosition = direction;
}

void InputManager::CollectTouches() {
    m_CurrTouchList.clear();
    const float dpi = FinalDPI();
    for (const Touch& t : m_DownTouches) m_CurrTouchList.push_back(Touch{t.fingerId, t.position / dpi});
}

void InputManager::CalculateTouchZoom() {
    CollectTouches();
    // A finger went down or up, so the pinch restarts from zero instead of jumping to the distance
    // between another pair.
    if (m_CurrTouchList.size() != m_InitTouchList.size()) {
        m_InitTouchList = m_CurrTouchList;
        m_LastTouchList = m_CurrTouchList;
        m_TouchZoom = 0;
        m_TouchZoomDelta = 0;
    }
    // Only the two fingers that have been down longest are measured; further ones matter only
    // through the count.
    if (m_CurrTouchList.size() < 2) return;
    const bool sameFingers = m_InitTouchList[0].fingerId == m_CurrTouchList[0].fingerId &&
                             m_InitTouchList[1].fingerId == m_CurrTouchList[1].fingerId;
    if (sameFingers) {
        const float current = glm::distance(m_CurrTouchList[0].position, m_CurrTouchList[1].position);
        const float first = glm::distance(m_InitTouchList[0].position, m_InitTouchList[1].position);
        const float last = glm::distance(m_LastTouchList[0].position, m_LastTouchList[1].position);
        // Positive when the fingers spread: 2 units apart at the start, 2.9 last time and 3 now
        // gives a zoom of 1 and a delta of 0.1.
        m_TouchZoom = current - first;
        m_TouchZoomDelta = current - last;
        m_LastTouchList = m_CurrTouchList;
        if (m_TouchZoomDelta != 0) {
            const float dpi = FinalDPI();
            OnTouchZoom.InvokeSafe(m_TouchZoom / dpi);
            OnTouchZoomDelta.InvokeSafe(m_TouchZoomDelta / dpi);
        }
    } else {
        // The count can stay equal while a finger is replaced within one frame, so the baseline is
        // taken again here too.
        m_InitTouchList = m_CurrTouchList;
        m_LastTouchList = m_CurrTouchList;
        m_TouchZoom = 0;
        m_TouchZoomDelta = 0;
    }
}

// Clears the direction that would otherwise carry over from the previous level into the first
// press.
void InputManager::OnLevelStarted() {
    m_JoystickDirection = engine::Vec2(0);
    m_JoystickPosition = engine::Vec2(0);
    m_JoystickHandleLocalPosition = engine::Vec2(0);
}

void InputManager::OnScreenChanged(int, int) { CalculateScreen(); }

}  // namespace CorvaneSDKSlim
