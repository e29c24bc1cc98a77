#pragma once
// A pooled set of loose pieces (a broken crate or barrel): the container under the first child
// switches on when the object breaks, the pieces burst and, a second later, shrink away.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Rigidbody;
}

class Fracture : public engine::Component {
    ENGINE_COMPONENT(Fracture)
public:
    static constexpr float kExplosionRadius = 2;
    static constexpr float kShrinkDelay = 1;
    static constexpr float kShrinkDuration = 2;

    // Container off; every piece still, back in its captured place, at scale 1.
    void ResetBodies();
    // Container on; every piece gets an explosion impulse of i_Force from i_HitPoint.
    void ObjectFracture(float i_Force, const engine::Vec3& i_HitPoint);
    // Container on; every piece gets a random impulse of up to i_Force per axis.
    void ObjectFractureRandom(float i_Force);
    void SetContainerScale(const engine::Vec3& i_Scale);
    engine::Transform* Container() const { return m_Container; }
    // Every piece shrinks to nothing over 2 s.
    void ScaleReductions();

    const std::vector<engine::Rigidbody*>& Bodies() const { return m_Bodies; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Transform* m_Container = nullptr;
    std::vector<engine::Rigidbody*> m_Bodies;
    std::vector<engine::Vec3> m_OriginalPositions;
    std::vector<engine::Quat> m_OriginalRotations;
};
