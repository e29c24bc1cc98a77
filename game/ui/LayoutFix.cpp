/*
 * Each time the object is enabled, a short timer switches the vertical layout found below it off
 * and on again.
 */
#include "ui/LayoutFix.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/VerticalLayoutGroup.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::LayoutFix)

namespace CorvaneSDKSlim {

void LayoutFix::Awake() { m_Layout = GetSceneObject().GetComponentInChildren<engine::VerticalLayoutGroup>(true); }

void LayoutFix::OnEnable() { Invoke("resetLayout", 0.03f, [this] { resetLayout(); }); }

// The layout always ends up enabled, even if it was disabled beforehand. Without a layout the call
// does nothing.
void LayoutFix::resetLayout() {
    if (!m_Layout) return;
    m_Layout->SetEnabled(false);
    m_Layout->SetEnabled(true);
}

}  // namespace CorvaneSDKSlim
