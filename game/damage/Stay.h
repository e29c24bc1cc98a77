#pragma once
// Keeps a fighter's stabilised body in the plane of play: while the fighter stands it is held at
// X = 0, upright and unable to turn; while it is knocked loose or getting up its height is frozen
// as well, so the rig can find its feet without the body drifting.
#include "engine/core/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Rigidbody;
class RagdollBehaviour;
}  // namespace engine

class Stay : public engine::Component {
    ENGINE_COMPONENT(Stay)
public:
    float lerpTime = 5;
    // Constraint bits: 114 freezes X and every rotation, 118 freezes Y as well.
    int GetUpFix = 118;
    int ResetConstraints = 114;

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Rigidbody* m_Body = nullptr;
    engine::Quat originalRotation{1, 0, 0, 0};
    engine::RagdollBehaviour* m_Behaviour = nullptr;
};
