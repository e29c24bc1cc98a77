#pragma once
// Switches between the duel's two framed views: the gameplay view during the duel and the
// level-end view following the winner. Runs after everything else so the views it switches on
// have their targets for the frame.
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"

namespace engine {
class Camera;
class Transform;
class VirtualCamera;
}  // namespace engine

class CameraManager : public CorvaneSDKSlim::Singleton<CameraManager> {
    ENGINE_COMPONENT(CameraManager)
    EXECUTION_ORDER(eExecutionOrder::CameraManager)
public:
    static constexpr const char* kGimbalName = "Gimbal";
    static constexpr const char* kDollyName = "Dolly";
    static constexpr const char* kUICameraName = "Camera UI";
    static constexpr const char* kGameplayCamName = "Gameplay Cam";
    static constexpr const char* kWinCamName = "Win Cam";

    engine::Camera* MainCamera() const { return m_MainCamera; }
    engine::Camera* UICamera() const { return m_UICamera; }
    engine::VirtualCamera* GameplayCamera() const { return m_GameplayCamera; }
    engine::VirtualCamera* WinCamera() const { return m_WinCamera; }

    void SetLevelWinCamTarget(engine::Transform* i_Target);
    // Level-end view on, gameplay view off (also how a loss gets there: no completion follows it).
    void ChangeToLevelWinCam();
    void LevelWinCamVisibility(bool i_Visible);
    void GameplayCamVisibility(bool i_Visible);

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRef();
    void OnLevelLoaded();
    void OnLevelStarted();
    void OnLevelCompleted();

    engine::Transform* m_Rig = nullptr;
    engine::Transform* m_Gimbal = nullptr;
    engine::Transform* m_Dolly = nullptr;
    engine::Camera* m_MainCamera = nullptr;
    engine::Camera* m_UICamera = nullptr;
    engine::VirtualCamera* m_GameplayCamera = nullptr;
    engine::VirtualCamera* m_WinCamera = nullptr;
};
