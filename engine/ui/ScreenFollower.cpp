/*
 * Projects the target's world position through the main camera and writes the result as the
 * element's anchored position and local scale. OnEnable fixes the anchors and places the element
 * at once, so it need not wait for the first LateUpdate.
 */
#include "engine/ui/ScreenFollower.h"

#include "engine/assets/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScreenFollower)

void ScreenFollower::Reflect(Reflector& r) { r("offset", m_Offset)("referenceDistance", m_ReferenceDistance); }

void ScreenFollower::OnEnable() {
    // Measured from the canvas's top-left corner, so the anchored position is the screen point.
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    Follow();
}

void ScreenFollower::LateUpdate() { Follow(); }

SceneObject* ScreenFollower::Target() const {
    for (SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent())
        if (!RectTransform::Of(*o)) return o;
    return nullptr;
}

void ScreenFollower::Follow() {
    SceneObject* target = Target();
    Camera* camera = Camera::Main();
    if (!target || !camera) return;
    RectTransform& rect = GetRectTransform();
    Transform& t = GetTransform();
    const Vec3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + m_Offset);
    // Returning here also keeps depths up to the near plane out of the division by screen.z below.
    if (screen.z <= camera->NearClipPlane()) {
        t.SetLocalScale(Vec3(0));
        return;
    }
    Canvas* canvas = GetComponentInParent<Canvas>();
    const float units = canvas ? canvas->ScaleFactor() : 1.0f;
    // Screen pixels become canvas units: with a scale factor of 2, pixel 800 lands at 400.
    rect.SetAnchoredPosition(Vec2(screen.x, screen.y) / (units > 0 ? units : 1.0f));
    float size = target->GetTransform().LossyScale().x;
    // With a reference distance of 12, a target at depth 24 shows at half its scale.
    if (m_ReferenceDistance > 0) size *= m_ReferenceDistance / screen.z;
    t.SetLocalScale(Vec3(size, size, 1));
}

}  // namespace engine
