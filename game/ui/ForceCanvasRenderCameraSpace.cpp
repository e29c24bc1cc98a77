/*
 * Switches the canvas on its own scene object to camera space on waking and hands it the camera
 * manager's UI camera.
 */
#include "ui/ForceCanvasRenderCameraSpace.h"

#include "aiming/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ForceCanvasRenderCameraSpace)

namespace CorvaneSDKSlim {

void ForceCanvasRenderCameraSpace::Awake() {
    m_Canvas = GetSceneObject().GetComponent<engine::Canvas>();
    if (!m_Canvas) return;
    m_Canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    // Without a camera manager the mode has still changed, but no camera is assigned and Awake
    // does not retry.
    if (!CameraManager::IsInstanceNull()) m_Canvas->SetWorldCamera(CameraManager::Instance()->UICamera());
}

}  // namespace CorvaneSDKSlim
