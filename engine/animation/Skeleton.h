#pragma once
// Builds the bone objects of a rig under a scene object: one child object per bone, named as the
// bone, at its rest pose. Objects already carrying a bone's name anywhere below the parent are
// reused and moved into place (so a template can hang its own children, such as a hand point,
// on a bone it names), the rest are created.
// As a component ({ "type": "Skeleton", "rig": "humanoid_rig" }) it builds its rig under its own
// object when it wakes, before any animator there looks for its bones.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Rig;
class SceneObject;

class Skeleton : public Component {
    ENGINE_COMPONENT(Skeleton)
public:
    int ExecutionOrder() const override { return -20; }
    void Reflect(Reflector& r) override;
    void Awake() override;

    // Builds (or straightens) the rig's bones under i_Parent and returns the root bone's object.
    static SceneObject* Build(const Rig& i_Rig, SceneObject& i_Parent);

    void SetRig(std::shared_ptr<const Rig> i_Rig);
    const Rig* GetRig() const { return m_Rig.get(); }
    // The bone object of that name below this object, or null.
    Transform* GetBone(std::string_view i_Name) const;

private:
    std::string m_RigName;
    std::shared_ptr<const Rig> m_Rig;
};

}  // namespace engine
