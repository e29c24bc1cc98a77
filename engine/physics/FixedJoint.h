#pragma once
// Holds the Rigidbody on the same object at its current pose relative to the connected body (or
// to the world when none is connected). A joint whose constraint takes more than breakForce
// (newtons) in a step breaks: it lets go and removes itself.
#include <limits>

#include "engine/physics/ConstraintOwner.h"
#include "engine/scene/ComponentRegistry.h"

class btTypedConstraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class FixedJoint : public Component, public ConstraintOwner {
    ENGINE_COMPONENT(FixedJoint)
public:
    ~FixedJoint() override;

    Rigidbody* ConnectedBody() const { return m_ConnectedBody; }
    // The relative pose is taken when the constraint is built (at once if both bodies are simulated).
    void SetConnectedBody(Rigidbody* i_Body);
    float BreakForce() const { return m_BreakForce; }
    void SetBreakForce(float i_Force);
    // Whether the two joined bodies still collide with each other.
    bool EnableCollision() const { return m_EnableCollision; }
    void SetEnableCollision(bool i_Enable);
    bool IsBroken() const { return m_Broken; }
    // True while the native constraint exists.
    bool IsConnected() const { return m_Constraint != nullptr; }

    void Reflect(Reflector& r) override;

    // ConstraintOwner.
    void DropConstraints(Rigidbody& i_Body) override;
    void BuildConstraints() override;
    void OnBodyDestroyed(Rigidbody& i_Body) override;
    void OnWorldDestroyed() override;

    // For the world: after a step, a constraint the solver switched off has broken.
    void CheckBroken(float i_FixedDelta);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Drop();
    void Link(Rigidbody* i_Body);
    void Unlink(Rigidbody* i_Body);

    Rigidbody* m_Body = nullptr;           // on this object, found when enabled
    Rigidbody* m_ConnectedBody = nullptr;
    float m_BreakForce = std::numeric_limits<float>::infinity();
    bool m_EnableCollision = false;
    bool m_Broken = false;
    bool m_WaitForBody = false;            // the connected body was destroyed: stay off until a new one is set
    float m_ThresholdDelta = 0;            // fixed delta the break threshold was computed for
    PhysicsWorld* m_World = nullptr;
    btTypedConstraint* m_Constraint = nullptr;
};

}  // namespace engine
