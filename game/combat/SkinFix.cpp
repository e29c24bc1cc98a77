/*
 * Looks up the reference skeleton from the top of the hierarchy and passes this object and the
 * skeleton to Reskinner::Reassign; a missing skeleton changes nothing.
 */
#include "combat/SkinFix.h"

#include "combat/Reskinner.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(SkinFix)

void SkinFix::Reflect(engine::Reflector& r) { r("m_TargetSkin", m_TargetSkin); }

void SkinFix::onReassignArmature() {
    engine::SceneObject* root = &GetSceneObject();
    while (root->Parent()) root = root->Parent();
    if (engine::SceneObject* skeleton = root->FindDeep(m_TargetSkin)) Reskinner::Reassign(GetSceneObject(), *skeleton);
}
