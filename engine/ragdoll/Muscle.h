#pragma once
// One body part of a rig and the joint that ties it to its parent part. The joint turns about
// the rig's X axis (the duel is planar); angles are radians from the rest pose, positive turning
// the part's up direction toward the rig's forward.
#include <string>

#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"

class btHingeConstraint;

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

enum class MuscleGroup { Hips, Spine, Head, Arm, Hand, Leg, Foot, Tail, Prop };

// The four blend values of a muscle, each 0..1.
struct MuscleProps {
    float mappingWeight = 1;  // 1: the part shows its simulated pose; 0: its animated pose
    float pinWeight = 1;      // how hard the part is pulled to its animated place in the world
    float muscleWeight = 1;   // share of the joint's strength driving it to the animated angle
    float muscleDamper = 1;   // 0: snappy, 1: a damped approach to the animated angle
    bool operator==(const MuscleProps&) const = default;
};

class Muscle {
public:
    MuscleProps props;

    const std::string& Name() const { return m_Name; }
    MuscleGroup Group() const { return m_Group; }
    int Index() const { return m_Index; }
    int ParentIndex() const { return m_Parent; }  // -1 for the root part
    SceneObject* Part() const { return m_Part; }
    Rigidbody* Body() const { return m_Body; }
    Collider* Col() const { return m_Collider; }
    Transform* Target() const { return m_Target; }  // the animated bone, or null

    // Joint range and strength (ignored for the root part).
    float MinAngle() const { return m_Min; }
    float MaxAngle() const { return m_Max; }
    void SetLimits(float i_Min, float i_Max);
    float MaxTorque() const { return m_MaxTorque; }  // N·m at full strength
    void SetMaxTorque(float i_Torque) { m_MaxTorque = i_Torque; }

    // Current joint angle of the simulated parts, and the animated one.
    float Angle() const { return m_Angle; }
    float TargetAngle() const { return m_TargetAngle; }
    bool HasJoint() const { return m_Joint != nullptr; }

private:
    friend class Ragdoll;
    std::string m_Name;
    MuscleGroup m_Group = MuscleGroup::Prop;
    int m_Index = 0;
    int m_Parent = -1;
    SceneObject* m_Part = nullptr;
    Rigidbody* m_Body = nullptr;
    Collider* m_Collider = nullptr;
    Transform* m_Target = nullptr;
    float m_Min = -1, m_Max = 1, m_MaxTorque = 100;
    float m_Angle = 0, m_TargetAngle = 0;
    int m_Depth = 0;  // hierarchy depth of the part: poses are written parents first

    // Rest pose, captured when the rig is set up.
    Vec3 m_OffsetPos{0};            // part relative to its bone
    Quat m_OffsetRot{1, 0, 0, 0};
    Quat m_RestRel{1, 0, 0, 0};     // part relative to its parent part
    Quat m_BoneRestRel{1, 0, 0, 0}; // bone relative to its parent bone
    Vec3 m_Axis{1, 0, 0};           // joint axis in the part's frame
    Vec3 m_BoneAxis{1, 0, 0};       // joint axis in the bone's frame
    Vec3 m_JointInParent{0};        // pivot in the parent part's object frame
    Quat m_JointRotInParent{1, 0, 0, 0};
    Vec3 m_JointInChild{0};
    Quat m_JointRotInChild{1, 0, 0, 0};

    btHingeConstraint* m_Joint = nullptr;
    float m_Sign = 1;               // native hinge angle = sign x our angle
    int m_LimitsOn = -1;            // native limits applied (1), freed (0), unknown (-1)
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::MuscleGroup, Hips, Spine, Head, Arm, Hand, Leg, Foot, Tail, Prop)
