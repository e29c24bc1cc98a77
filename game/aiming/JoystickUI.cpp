/*
 * Shows the joystick's ring and handle during a press and places them from InputManager's state
 * every frame. The input events only toggle the outline object; Update does the positioning and
 * stops early while that object is inactive. Size comes in two parts: ResizeVisuals sets a base
 * size from the canvas scaler, and Update scales it to the configured radius.
 */
#include "aiming/JoystickUI.h"

#include "aiming/InputManager.h"
#include "engine/input/Pointer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameConfig.h"
#include "framework/GameManagerBase.h"

ENGINE_REGISTER_COMPONENT(JoystickUI)

namespace {
using CorvaneSDKSlim::InputManager;
using GameEvents = CorvaneSDKSlim::GameManagerV1::GameManagerBase;

const CorvaneSDKSlim::InputVariablesEditor& Settings() { return CorvaneSDKSlim::GameConfig::Instance()->Input; }
}  // namespace

void JoystickUI::Awake() { SetRefs(); }

void JoystickUI::SetRefs() {
    engine::SceneObject& self = GetSceneObject();
    if (engine::SceneObject* o = self.FindDeep(kOutlineName)) m_JoystickOutline = o->GetComponent<engine::Image>();
    if (engine::SceneObject* o = self.FindDeep(kHandleName)) m_JoystickHandle = o->GetComponent<engine::Image>();
    m_Canvas = self.GetComponentInParent<engine::Canvas>();
    // Without a canvas or scaler the picture still works: no base size is set, and Update falls
    // back to a match of 0 and a canvas scale of 1.
    m_CanvasScaler = m_Canvas ? m_Canvas->GetSceneObject().GetComponent<engine::CanvasScaler>() : nullptr;
}

void JoystickUI::OnEnable() {
    InputManager::OnInputDown.Subscribe(this, &JoystickUI::OnInputDown);
    InputManager::OnInputUp.Subscribe(this, &JoystickUI::OnInputUp);
    GameEvents::OnScreenChanged.Subscribe(this, &JoystickUI::OnScreenChanged);
    const auto& settings = Settings();
    // Both switches must be on; otherwise the whole object is deactivated.
    if (!settings.IsUseJoystick || !settings.Joystick.IsShowVisuals) {
        GetSceneObject().SetActive(false);
        return;
    }
    ResizeVisuals();
    // Hidden until the first press, which turns it on through OnInputDown.
    if (m_JoystickOutline) m_JoystickOutline->GetSceneObject().SetActive(false);
}

void JoystickUI::OnDisable() {
    InputManager::OnInputDown.Unsubscribe(this, &JoystickUI::OnInputDown);
    InputManager::OnInputUp.Unsubscribe(this, &JoystickUI::OnInputUp);
    GameEvents::OnScreenChanged.Unsubscribe(this, &JoystickUI::OnScreenChanged);
}

void JoystickUI::ResizeVisuals() {
    if (!m_CanvasScaler || !m_JoystickOutline) return;
    m_CurrentMatchWidthOrHeight = m_CanvasScaler->MatchWidthOrHeight();
    const engine::Vec2 reference = m_CanvasScaler->ReferenceResolution();
    // Blends the reference width and height by the scaler's match value. For 1920 by 1080 and a
    // match of 0.5 the side is 1500, and a handle multiplier of 0.25 makes the handle 375.
    const float side = engine::math::Lerp(reference.x, reference.y, m_CurrentMatchWidthOrHeight);
    m_JoystickOutline->GetRectTransform().SetSizeDelta(engine::Vec2(side));
    if (m_JoystickHandle)
        m_JoystickHandle->GetRectTransform().SetSizeDelta(engine::Vec2(side * Settings().Joystick.HandleRadiusMultiplier));
}

void JoystickUI::OnScreenChanged(int, int) { ResizeVisuals(); }

void JoystickUI::OnInputDown(engine::Vec2) {
    if (m_JoystickOutline) m_JoystickOutline->GetSceneObject().SetActive(true);
}

void JoystickUI::OnInputUp() {
    if (m_JoystickOutline) m_JoystickOutline->GetSceneObject().SetActive(false);
}

void JoystickUI::Update() {
    if (!m_JoystickOutline || !m_JoystickOutline->GetSceneObject().ActiveInHierarchy()) return;
    // The match value can change without a screen event, so it is compared with the one last used
    // for sizing.
    if (m_CanvasScaler && m_CanvasScaler->MatchWidthOrHeight() != m_CurrentMatchWidthOrHeight) ResizeVisuals();
    InputManager* input = InputManager::Instance();
    const float match = m_CanvasScaler ? m_CanvasScaler->MatchWidthOrHeight() : 0.0f;
    const engine::Vec2 inches = input->GetScreenData().ScreenSizeInch();
    const float radius = Settings().Joystick.Radius;
    // Makes the ring's diameter twice the radius. With a match of 0, a screen 6 inches wide and a
    // radius of 1, the scale is 1/6 * 2, about 0.33, so a ring as wide as the screen shrinks to 2
    // inches.
    const float scale = 1.0f / engine::math::Lerp(inches.x, inches.y, match) * radius * 2;
    engine::RectTransform& outline = m_JoystickOutline->GetRectTransform();
    outline.GetTransform().SetLocalScale(engine::Vec3(scale, scale, 1));
    // The joystick's positions are y-up screen pixels; the interface lays out y down from the top.
    const float canvasScale = m_Canvas ? m_Canvas->ScaleFactor() : 1.0f;
    const engine::Vec2 base = input->JoystickPosition();
    // Turned over in pixels first, then divided into canvas units: with a height of 1080, a base
    // at y 300 and a canvas scale of 2, y becomes 390.
    outline.SetAnchoredPosition(engine::Vec2(base.x, static_cast<float>(engine::Pointer::ScreenHeight()) - base.y) / canvasScale);
    if (m_JoystickHandle) {
        // The direction is at most 1 long, so the handle's centre goes no further than half the
        // outline's height. Its y is negated for the same y-down layout.
        const engine::Vec2 handle = input->JoystickHandleLocalPosition() * outline.Size().y * 0.5f;
        m_JoystickHandle->GetRectTransform().SetAnchoredPosition(engine::Vec2(handle.x, -handle.y));
    }
}
