#pragma once
// A simulated body. Its colliders are those on its object and below it (down to the next
// Rigidbody). Dynamic bodies write their pose into the transform after every step; setting the
// transform of a dynamic body from game code teleports it. Kinematic bodies follow their
// transform (or MovePosition / MoveRotation) and push dynamic bodies without being pushed.
// The centre of mass is the volume-weighted centre of the colliders unless set.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/scene/ComponentRegistry.h"

class btRigidBody;

namespace engine {

class ConstraintOwner;
class PhysicsWorld;
struct RigidbodyNative;

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    // Default limit of the angular speed (rad/s); raise it for fast spinners.
    static constexpr float kDefaultMaxAngularVelocity = 7.0f;

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return m_Mass; }
    void SetMass(float i_Mass);
    // Loss of linear / angular speed per second: a drag of d keeps e^-d of the speed after 1 s.
    float Drag() const { return m_Drag; }
    void SetDrag(float i_Drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float i_Drag);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool i_Use);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool i_Kinematic);
    RigidbodyInterpolation Interpolation() const { return m_Interpolation; }
    void SetInterpolation(RigidbodyInterpolation i_Mode);
    RigidbodyConstraints Constraints() const { return m_Constraints; }
    // Freezing an axis also stops the body's current motion along it.
    void SetConstraints(RigidbodyConstraints i_Constraints);
    CollisionDetectionMode CollisionDetection() const { return m_CollisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode i_Mode);
    // Off: the body's colliders neither collide nor trigger nor answer queries.
    bool DetectCollisions() const { return m_DetectCollisions; }
    void SetDetectCollisions(bool i_Detect);
    float MaxAngularVelocity() const { return m_MaxAngularVelocity; }
    void SetMaxAngularVelocity(float i_Max);
    // A body that may not sleep keeps its contacts fresh (fighters, weapons in flight).
    bool CanSleep() const { return m_CanSleep; }
    void SetCanSleep(bool i_CanSleep);

    // Centre of mass in the object's frame (unscaled, rotated with the object).
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(const Vec3& i_Local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& i_Velocity);
    Vec3 AngularVelocity() const;  // rad/s, world axes
    void SetAngularVelocity(const Vec3& i_Velocity);
    // Velocity of a world point moving with the body.
    Vec3 GetPointVelocity(const Vec3& i_WorldPoint) const;
    // Simulated pose of the object (may differ from the transform between steps when interpolating).
    Vec3 Position() const;
    Quat Rotation() const;

    void AddForce(const Vec3& i_Force, ForceMode i_Mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& i_LocalForce, ForceMode i_Mode = ForceMode::Force);
    void AddTorque(const Vec3& i_Torque, ForceMode i_Mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& i_LocalTorque, ForceMode i_Mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& i_Force, const Vec3& i_WorldPoint, ForceMode i_Mode = ForceMode::Force);
    // Pushes away from i_Centre with i_Force scaled by 1 - distance / radius (distance from the
    // centre to the nearest point of the body's colliders; a radius of 0 means no falloff), at that
    // nearest point. i_UpwardsModifier lowers the centre used for the direction, lifting the body.
    void AddExplosionForce(float i_Force, const Vec3& i_Centre, float i_Radius, float i_UpwardsModifier = 0,
                           ForceMode i_Mode = ForceMode::Force);

    // Kinematic bodies move there during the next step (pushing what is in the way); dynamic
    // bodies are placed there at once.
    void MovePosition(const Vec3& i_Position);
    void MoveRotation(const Quat& i_Rotation);
    // Places the object and its body there now, keeping the velocity (nothing is swept or pushed).
    void Teleport(const Vec3& i_Position, const Quat& i_Rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Reflect(Reflector& r) override;

    // For the physics layer and engine services built on it.
    btRigidBody* Native() const;  // null until the body is simulated
    bool IsSimulated() const;     // in the native world with its shape built
    RigidbodyNative* NativeState() const { return m_Native.get(); }
    void AddConstraintOwner(ConstraintOwner* i_Owner);
    void RemoveConstraintOwner(ConstraintOwner* i_Owner);
    // Velocity cached before the last step (contacts report it).
    Vec3 PreStepVelocity() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    // Makes sure pending changes are applied so the native body is usable; false when it is not
    // simulated (disabled, or no world).
    bool Ready() const;
    void ApplyMassProps();
    void ApplyFactors(bool i_StopFrozenMotion);
    void ApplyDamping();
    void ApplyCcd();
    void NotifyOwnersDestroyed();

    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_DetectCollisions = true;
    bool m_CanSleep = true;
    bool m_AutoCenterOfMass = true;
    Vec3 m_CenterOfMass{0};
    RigidbodyInterpolation m_Interpolation = RigidbodyInterpolation::None;
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
    CollisionDetectionMode m_CollisionDetection = CollisionDetectionMode::Discrete;
    float m_MaxAngularVelocity = kDefaultMaxAngularVelocity;

    PhysicsWorld* m_World = nullptr;
    std::unique_ptr<RigidbodyNative> m_Native;
    std::vector<ConstraintOwner*> m_Owners;
};

}  // namespace engine
