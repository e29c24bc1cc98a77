/*
 * Builds a rig's bones as scene objects below the component's object and finds them again by name.
 * Awake and SetRig both go through Build, which reuses objects it finds, so building the same rig
 * again resets the rest pose instead of duplicating bones.
 */
#include "engine/animation/Skeleton.h"

#include <vector>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Skeleton)

void Skeleton::Reflect(Reflector& r) { r("rig", m_RigName); }

void Skeleton::Awake() {
    // A rig already given through SetRig wins over the serialized name.
    if (!m_Rig && !m_RigName.empty()) m_Rig = AnimationLibrary::GetRig(m_RigName);
    if (m_Rig) Build(*m_Rig, GetSceneObject());
}

void Skeleton::SetRig(std::shared_ptr<const Rig> i_Rig) {
    m_Rig = std::move(i_Rig);
    if (m_Rig) Build(*m_Rig, GetSceneObject());
}

SceneObject* Skeleton::Build(const Rig& i_Rig, SceneObject& i_Parent) {
    const auto& bones = i_Rig.Bones();
    std::vector<SceneObject*> objects(bones.size(), nullptr);
    for (size_t i = 0; i < bones.size(); ++i) {
        const Rig::Bone& bone = bones[i];
        // Parents come first in a rig, so the parent's entry is already filled.
        SceneObject* parent = bone.parentIndex < 0 ? &i_Parent : objects[static_cast<size_t>(bone.parentIndex)];
        SceneObject* object = i_Parent.FindDeep(bone.name);
        if (!object) {
            object = i_Parent.GetScene().CreateObject(bone.name, parent);
        } else if (object->Parent() != parent) {
            object->SetParent(parent, false);
        }
        // Set after any reparenting, because the values are relative to the final parent.
        object->GetTransform().SetLocalPosition(bone.position);
        object->GetTransform().SetLocalRotation(bone.rotation);
        objects[i] = object;
    }
    // The root bone's object; the rig must have at least one bone, which Rig::Parse ensures.
    return objects.front();
}

Transform* Skeleton::GetBone(std::string_view i_Name) const {
    SceneObject* o = GetSceneObject().FindDeep(i_Name);
    return o ? &o->GetTransform() : nullptr;
}

}  // namespace engine
