/*
 * Chooses the view by activating and deactivating the scene objects that carry the virtual
 * cameras. SetRef looks the cameras up on awake, and the level events drive them while this
 * component is enabled: loading turns both views off, starting turns the gameplay view on, and
 * completion swaps it for the level-end view. Callers can also make that swap directly and choose
 * what the end view follows.
 */
#include "aiming/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameManager.h"

namespace {
// Toggles the whole scene object, not just the camera component. A camera that was not found is
// null and is skipped, so a scene may lack either view.
void Switch(engine::VirtualCamera* i_Camera, bool i_On) {
    if (i_Camera) i_Camera->GetSceneObject().SetActive(i_On);
}
}  // namespace

void CameraManager::OnAwakeEvent() { SetRef(); }

// A name that is not found leaves its pointer as it was, which is null on the first run.
void CameraManager::SetRef() {
    engine::SceneObject& self = GetSceneObject();
    m_Rig = &self.GetTransform();
    if (engine::SceneObject* o = self.FindDeep(kGimbalName)) m_Gimbal = &o->GetTransform();
    if (engine::SceneObject* o = self.FindDeep(kDollyName)) m_Dolly = &o->GetTransform();
    m_MainCamera = engine::Camera::Main();
    // The interface camera is searched for in the whole scene, unlike the virtual cameras, which
    // must sit below this object.
    if (engine::SceneObject* o = GetScene().Find(kUICameraName)) m_UICamera = o->GetComponent<engine::Camera>();
    if (engine::SceneObject* o = self.FindDeep(kGameplayCamName)) m_GameplayCamera = o->GetComponent<engine::VirtualCamera>();
    if (engine::SceneObject* o = self.FindDeep(kWinCamName)) m_WinCamera = o->GetComponent<engine::VirtualCamera>();
}

// Each subscription here needs its counterpart in OnDisable, as the events belong to the class and
// not to one instance.
void CameraManager::OnEnable() {
    CorvaneSDKSlim::GameManager::OnLevelLoaded.Subscribe(this, &CameraManager::OnLevelLoaded);
    CorvaneSDKSlim::GameManager::OnLevelStarted.Subscribe(this, &CameraManager::OnLevelStarted);
    CorvaneSDKSlim::GameManager::OnLevelCompleted.Subscribe(this, &CameraManager::OnLevelCompleted);
}

void CameraManager::OnDisable() {
    CorvaneSDKSlim::GameManager::OnLevelLoaded.Unsubscribe(this, &CameraManager::OnLevelLoaded);
    CorvaneSDKSlim::GameManager::OnLevelStarted.Unsubscribe(this, &CameraManager::OnLevelStarted);
    CorvaneSDKSlim::GameManager::OnLevelCompleted.Unsubscribe(this, &CameraManager::OnLevelCompleted);
}

void CameraManager::OnLevelLoaded() {
    GameplayCamVisibility(false);
    LevelWinCamVisibility(false);
}

void CameraManager::OnLevelStarted() { GameplayCamVisibility(true); }

void CameraManager::OnLevelCompleted() {
    GameplayCamVisibility(false);
    LevelWinCamVisibility(true);
}

void CameraManager::SetLevelWinCamTarget(engine::Transform* i_Target) {
    if (m_WinCamera) m_WinCamera->SetFollow(i_Target);
}

void CameraManager::ChangeToLevelWinCam() {
    LevelWinCamVisibility(true);
    GameplayCamVisibility(false);
}

void CameraManager::LevelWinCamVisibility(bool i_Visible) { Switch(m_WinCamera, i_Visible); }

void CameraManager::GameplayCamVisibility(bool i_Visible) { Switch(m_GameplayCamera, i_Visible); }

ENGINE_REGISTER_COMPONENT(CameraManager)
