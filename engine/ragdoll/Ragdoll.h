#pragma once
// An active ragdoll: eleven simulated body parts (Head, LUpperArm, LForeArm, RUpperArm, RForeArm,
// LThigh, LCalf, RThigh, RCalf, Hips, Spine), each a child object with a Rigidbody and a
// collider, joined by limited hinges about the rig's X axis. The rig follows a target skeleton:
// plain transforms named like the parts under the target root (found by name below the rig's
// object, then below its parent), which an animator moves. Muscles (joint motors) turn each joint
// toward the target's angle; the hips are pinned to the target's hips by a bounded servo, so a
// balanced rig stands where the animation stands and a hard enough hit overpowers it.
//
// Modes: Active simulates; Kinematic places the parts on the target pose every step (they still
// push and get hit); Disabled also takes their collisions away. States: Alive; Dead (muscles and
// pins off, for good); Frozen (parts held where they are). The RagdollBehaviour beside the rig
// decides how hard it is pinned (balanced, knocked loose, getting up).
#include <array>
#include <string_view>
#include <vector>

#include "engine/physics/ConstraintOwner.h"
#include "engine/ragdoll/Muscle.h"
#include "engine/scene/ComponentRegistry.h"

class btRigidBody;
class btGeneric6DofSpring2Constraint;

namespace engine {

class PhysicsWorld;
class RagdollBehaviour;

enum class RagdollMode { Active, Kinematic, Disabled };
enum class RagdollState { Alive, Dead, Frozen };

class Ragdoll : public Component, public ConstraintOwner {
    ENGINE_COMPONENT(Ragdoll)
public:
    static constexpr int kPartCount = 11;
    // In the order of the game's body parts.
    static constexpr std::array<std::string_view, kPartCount> kPartNames = {
        "Head", "LUpperArm", "LForeArm", "RUpperArm", "RForeArm", "LThigh", "LCalf", "RThigh", "RCalf", "Hips", "Spine"};
    static constexpr int kHips = 9;

    ~Ragdoll() override;

    RagdollMode Mode() const { return m_Mode; }
    void SetMode(RagdollMode i_Mode);
    RagdollState State() const { return m_State; }
    void SetState(RagdollState i_State);
    void Kill() { SetState(RagdollState::Dead); }

    // Joint limits while balanced; a loose or dead rig always keeps its joints in range.
    bool AngularLimits() const { return m_AngularLimits; }
    void SetAngularLimits(bool i_On) { m_AngularLimits = i_On; }
    // Master weights over every muscle's own.
    float PinWeight() const { return m_PinWeight; }
    void SetPinWeight(float i_Weight);
    float MuscleWeight() const { return m_MuscleWeight; }
    void SetMuscleWeight(float i_Weight);

    // Moves the target root to the pose and the parts onto the target pose, at rest.
    void Teleport(const Vec3& i_Position, const Quat& i_Rotation);

    std::vector<Muscle>& Muscles() { return m_Muscles; }
    const std::vector<Muscle>& Muscles() const { return m_Muscles; }
    Muscle* GetMuscle(std::string_view i_Name);
    int MuscleIndexOf(const SceneObject& i_Part) const;
    // True once every part was found with its body and collider.
    bool IsValid() const { return m_Valid; }
    SceneObject* TargetRoot() const { return m_TargetRoot; }
    RagdollBehaviour* Behaviour() const { return m_Behaviour; }
    void SetBehaviour(RagdollBehaviour* i_Behaviour) { m_Behaviour = i_Behaviour; }

    // A hit on one muscle: the behaviour loosens the pin, the force is an impulse at the point.
    void Hit(int i_Muscle, float i_Unpin, const Vec3& i_Force, const Vec3& i_Point);

    // Simulated and animated poses of a part (object frame of the part).
    void PartPose(int i_Muscle, Vec3& o_Position, Quat& o_Rotation) const;
    bool TargetPose(int i_Muscle, Vec3& o_Position, Quat& o_Rotation) const;
    Vec3 HipsCenter() const;         // centre of mass of the simulated hips
    Vec3 HipsVelocity() const;
    // Centre of mass of the whole rig.
    Vec3 CenterOfMass() const;

    void Reflect(Reflector& r) override;

    // ConstraintOwner.
    void DropConstraints(Rigidbody& i_Body) override;
    void BuildConstraints() override;
    void OnBodyDestroyed(Rigidbody& i_Body) override;
    void OnWorldDestroyed() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    friend class RagdollBehaviour;
    void Setup();
    void DropAll();
    void ApplyModeToParts();
    void FollowTarget(bool i_Move);
    void Drive(float i_Delta);
    void Map();
    void UpdateAngles();
    void PlaceAnchor(const Vec3& i_Position, const Quat& i_Rotation, bool i_Teleport);
    void TargetHipsCenter(Vec3& o_Position, Quat& o_Rotation) const;
    float JointAngle(const Muscle& i_Muscle) const;
    float BoneAngle(const Muscle& i_Muscle) const;

    std::string m_TargetRootName = "Target";
    bool m_Planar = true;
    bool m_AngularLimits = true;
    float m_PinWeight = 1;
    float m_MuscleWeight = 1;

    RagdollMode m_Mode = RagdollMode::Active;
    RagdollState m_State = RagdollState::Alive;
    std::vector<Muscle> m_Muscles;
    std::vector<int> m_Order;  // muscles by hierarchy depth (parents first)
    SceneObject* m_TargetRoot = nullptr;
    RagdollBehaviour* m_Behaviour = nullptr;
    bool m_Valid = false;
    bool m_SetUp = false;

    // Set by the behaviour each step.
    float m_PinScale = 1;       // 0..1 over the pins
    float m_StrengthScale = 1;  // over the muscles
    bool m_AnchorOverride = false;
    Vec3 m_AnchorPos{0};
    Quat m_AnchorRot{1, 0, 0, 0};
    bool m_Balanced = true;     // limits follow AngularLimits only while balanced

    PhysicsWorld* m_World = nullptr;
    int m_AfterStep = 0;
    btRigidBody* m_Anchor = nullptr;
    btGeneric6DofSpring2Constraint* m_Pin = nullptr;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RagdollMode, Active, Kinematic, Disabled)
ENGINE_ENUM_NAMES(engine::RagdollState, Alive, Dead, Frozen)
