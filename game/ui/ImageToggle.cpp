/*
 * Switches two child objects so that the one matching the current state is active and the other is
 * not. Set binds the images itself when needed, so it also works before Awake has run.
 */
#include "ui/ImageToggle.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ImageToggle)

namespace CorvaneSDKSlim {

void ImageToggle::Reflect(engine::Reflector& r) { r("OnImage", m_OnImageName)("OffImage", m_OffImageName); }

void ImageToggle::BindRefs() {
    if (m_Bound) return;
    // Raised before the lookups, so a missing child is searched for once and its pointer then
    // stays null, which Set tolerates.
    m_Bound = true;
    OnImage = ChildRefs::Require<engine::Image>(*this, m_OnImageName);
    OffImage = ChildRefs::Require<engine::Image>(*this, m_OffImageName);
}

void ImageToggle::Set(bool i_State) {
    BindRefs();
    if (OnImage) OnImage->GetSceneObject().SetActive(i_State);
    if (OffImage) OffImage->GetSceneObject().SetActive(!i_State);
    m_State = i_State;
}

}  // namespace CorvaneSDKSlim
