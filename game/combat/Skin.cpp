/*
 * Switches a skin piece and its named extras on or off together, and can attach the piece to
 * another skeleton through Reskinner. Activate and Deactivate both go through SetShown, which
 * keeps the piece and its extras in the same state.
 */
#include "combat/Skin.h"

#include "combat/Reskinner.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace CorvaneSDKSlim::Shop {

ENGINE_REGISTER_COMPONENT(Skin)

void Skin::Reflect(engine::Reflector& r) {
    r("m_Type", m_Type)("m_ItemName", m_ItemName)("m_Extras", m_Extras)("m_IsReassignArmature", m_IsReassignArmature);
    r("m_TargetSkin", m_TargetSkin);
}

void Skin::SetShown(bool i_Shown) {
    GetSceneObject().SetActive(i_Shown);
    // Extras live anywhere on the same fighter.
    engine::SceneObject* root = &GetSceneObject();
    while (root->Parent()) root = root->Parent();
    // Extras are looked up by name on each call, so no pointers are kept; a name that is not found
    // is skipped. If two pieces list the same extra, the later call decides whether it shows.
    for (const std::string& name : m_Extras)
        if (engine::SceneObject* extra = root->FindDeep(name)) extra->SetActive(i_Shown);
}

void Skin::Activate() { SetShown(true); }

void Skin::Deactivate() { SetShown(false); }

void Skin::onReassignArmature() {
    // Only a piece flagged as following the skeleton, with a target named, is moved.
    if (!m_IsReassignArmature || m_TargetSkin.empty()) return;
    engine::SceneObject* root = &GetSceneObject();
    while (root->Parent()) root = root->Parent();
    if (engine::SceneObject* target = root->FindDeep(m_TargetSkin)) Reskinner::Reassign(GetSceneObject(), *target);
}

}  // namespace CorvaneSDKSlim::Shop
