/*
 * Joins a humanoid's rigid bodies with hinges and drives them toward an animated skeleton. Setup
 * pairs parts with bones by name and records the rest pose that later offsets and angles are
 * measured from. Each fixed step creates whatever constraints are absent, then either places the
 * parts on the animation or reads the joint angles, steps the behaviour and sets the motors and
 * the hips pin. After the physics step, Map blends the simulated pose with the animated one. The
 * native constraints refer to native bodies, so the drop callbacks delete them all and a later
 * fixed step builds them again.
 */
#include "engine/ragdoll/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Ragdoll)

namespace {

// The humanoid: parent part, group, joint range (degrees, positive turns the part's up toward
// the rig's forward, so a knee bends positive and an elbow negative) and strength (N·m).
// A hinge range must stay under 180 degrees.
struct PartDef {
    MuscleGroup group;
    // Index of another row in the table below, or -1 for the root, which gets no joint.
    int parent;
    float minDeg, maxDeg;
    float torque;
};
// The row number is the muscle index: Setup reads kPartNames with the same index, and kHips must
// point at the hips row. Parents use it too, so LForeArm's 1 is LUpperArm and 9 is Hips; moving a
// row means renumbering them.
constexpr PartDef kPartDefs[Ragdoll::kPartCount] = {
    {MuscleGroup::Head, 10, -40, 50, 80},     // Head
    {MuscleGroup::Arm, 10, -150, 25, 100},    // LUpperArm
    {MuscleGroup::Arm, 1, -145, 0, 70},       // LForeArm
    {MuscleGroup::Arm, 10, -150, 25, 100},    // RUpperArm
    {MuscleGroup::Arm, 3, -145, 0, 70},       // RForeArm
    {MuscleGroup::Leg, 9, -110, 30, 350},     // LThigh
    {MuscleGroup::Leg, 5, 0, 145, 300},       // LCalf
    {MuscleGroup::Leg, 9, -110, 30, 350},     // RThigh
    {MuscleGroup::Leg, 7, 0, 145, 300},       // RCalf
    {MuscleGroup::Hips, -1, 0, 0, 0},         // Hips
    {MuscleGroup::Spine, 9, -25, 70, 350},    // Spine
};

// Muscles: a velocity servo toward the animated angle; the time constant grows with the damper.
constexpr float kServoTime = 0.04f;
// In radians per second. With a full damper the time constant is 0.08 s, so errors above 0.96 rad
// run at this cap.
constexpr float kMaxJointSpeed = 12.0f;
// The hips pin: bounded servo forces, so hits can overpower it.
constexpr float kPinForceY = 1200.0f;
constexpr float kPinForceZ = 600.0f;
constexpr float kPinTorque = 500.0f;
// Speed limits of the servo: metres per second for the two linear axes, radians per second for the
// turn below.
constexpr float kPinSpeed = 3.0f;
constexpr float kPinTurnSpeed = 8.0f;
// Other parts: a light pull toward their animated places.
constexpr float kLimbPinSpring = 300.0f;
constexpr float kLimbPinDamper = 15.0f;
// A part at rest reaches this cap 0.2 m from its place (300 x 0.2 = 60).
constexpr float kLimbPinMax = 60.0f;

float Wrap(float a) {
    while (a > math::kPi) a -= 2 * math::kPi;
    while (a < -math::kPi) a += 2 * math::kPi;
    return a;
}

// Angle of a rotation about an axis (the twist part), in [-pi, pi].
float TwistAngle(const Quat& q, const Vec3& axis) {
    // The axis must have unit length. A quarter turn about it gives proj = w = 0.707, so atan2
    // yields pi/4 and doubling yields pi/2. The negated quaternion is the same rotation but yields
    // -3pi/2, which Wrap brings back to pi/2.
    const float proj = q.x * axis.x + q.y * axis.y + q.z * axis.z;
    return Wrap(2.0f * std::atan2(proj, q.w));
}

SceneObject* FindPart(SceneObject& i_Root, std::string_view i_Name, const SceneObject* i_Skip) {
    for (size_t i = 0; i < i_Root.ChildCount(); ++i) {
        SceneObject* c = i_Root.GetChild(i);
        // The animated skeleton may hang under the rig and its bones share the parts' names, so
        // its whole subtree is passed over; otherwise a bone could be taken for a part.
        if (c == i_Skip || c->IsDestroyed()) continue;
        if (c->Name() == i_Name) return c;
        if (SceneObject* f = FindPart(*c, i_Name, i_Skip)) return f;
    }
    return nullptr;
}

int DepthOf(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) ++d;
    return d;
}

}  // namespace

Ragdoll::~Ragdoll() {
    // Native constraints go first, while the world pointer can still be used to take them out.
    DropAll();
    for (Muscle& m : m_Muscles)
        if (m.m_Body) m.m_Body->RemoveConstraintOwner(this);
    if (m_World) {
        m_World->RemoveConstraintOwner(this);
        m_World->RemoveStepCallback(m_AfterStep);
    }
    // The behaviour may have been given to another rig since, so its back pointer is cleared only
    // if it is still ours.
    if (m_Behaviour && m_Behaviour->m_Rig == this) m_Behaviour->m_Rig = nullptr;
}

void Ragdoll::Reflect(Reflector& r) {
    // Binds the fields directly, so a mode set through here skips SetMode; OnEnable applies the
    // mode's body flags.
    r("targetRoot", m_TargetRootName)("planar", m_Planar)("angularLimits", m_AngularLimits);
    r("pinWeight", m_PinWeight)("muscleWeight", m_MuscleWeight)("mode", m_Mode);
}

void Ragdoll::SetPinWeight(float i_Weight) { m_PinWeight = math::Clamp01(i_Weight); }
void Ragdoll::SetMuscleWeight(float i_Weight) { m_MuscleWeight = math::Clamp01(i_Weight); }

Muscle* Ragdoll::GetMuscle(std::string_view i_Name) {
    // Lets callers ask before Awake has run. Setup fills the vector once, so the returned pointer
    // is not moved by later set-up calls.
    Setup();
    for (Muscle& m : m_Muscles)
        if (m.m_Name == i_Name) return &m;
    return nullptr;
}

int Ragdoll::MuscleIndexOf(const SceneObject& i_Part) const {
    // Set-up is lazy even for this const query, because a hit receiver's Awake may ask before the
    // rig's own Awake.
    const_cast<Ragdoll*>(this)->Setup();
    for (const Muscle& m : m_Muscles)
        if (m.m_Part == &i_Part) return m.m_Index;
    return -1;
}

// --- set-up ----------------------------------------------------------------------------------

void Ragdoll::Setup() {
    if (m_SetUp) return;
    // Set before the work is done, so a failed set-up is not tried again and the rig stays
    // invalid.
    m_SetUp = true;
    SceneObject& self = GetSceneObject();
    m_TargetRoot = self.FindDeep(m_TargetRootName);
    // The skeleton may sit beside the rig instead of under it, so the parent's descendants are
    // searched next. With no skeleton at all the parts simply have no targets.
    if (!m_TargetRoot && self.Parent()) m_TargetRoot = self.Parent()->FindDeep(m_TargetRootName);

    m_Muscles.assign(kPartCount, Muscle{});
    m_Valid = true;
    for (int i = 0; i < kPartCount; ++i) {
        Muscle& m = m_Muscles[static_cast<size_t>(i)];
        const PartDef& def = kPartDefs[i];
        m.m_Name = std::string(kPartNames[static_cast<size_t>(i)]);
        m.m_Group = def.group;
        m.m_Index = i;
        m.m_Parent = def.parent;
        m.m_Min = def.minDeg * math::kDeg2Rad;
        m.m_Max = def.maxDeg * math::kDeg2Rad;
        m.m_MaxTorque = def.torque;
        m.m_Part = FindPart(self, m.m_Name, m_TargetRoot);
        m.m_Body = m.m_Part ? m.m_Part->GetComponent<Rigidbody>() : nullptr;
        m.m_Collider = m.m_Part ? m.m_Part->GetComponent<Collider>() : nullptr;
        if (m_TargetRoot) {
            // The skeleton's root can itself be one of the named bones, so it is compared before
            // its descendants.
            SceneObject* bone = m_TargetRoot->Name() == m.m_Name ? m_TargetRoot : m_TargetRoot->FindDeep(m.m_Name);
            m.m_Target = bone ? &bone->GetTransform() : nullptr;
        }
        // Body and collider are required, but a bone is not: a part without one has no target
        // pose.
        if (!m.m_Body || !m.m_Collider) m_Valid = false;
    }
    if (!m_Valid) {
        log::Error("ragdoll \"{}\": every body part needs an object with a Rigidbody and a collider", self.Name());
        return;
    }

    // Rest pose: the pose the rig has now.
    Vec3 rigPos;
    Quat rigRot;
    WorldPose(self, rigPos, rigRot);
    const Vec3 axisWorld = rigRot * math::kRight;
    // Bullet's hinge turns about the Z axis of its frames, so this frame lays Z along the axis the
    // joints should use.
    const Quat jointWorld = rigRot * math::AngleAxis(90.0f, math::kUp);  // its Z is the rig's X
    for (Muscle& m : m_Muscles) {
        Vec3 pp, bp;
        Quat pq, bq;
        WorldPose(*m.m_Part, pp, pq);
        m.m_Depth = DepthOf(*m.m_Part);
        m.m_Axis = glm::inverse(pq) * axisWorld;
        if (m.m_Target) {
            WorldPose(m.m_Target->Object(), bp, bq);
            // Stored in the bone's frame, so TargetPose can rebuild the part's place from wherever
            // the bone has moved.
            m.m_OffsetPos = glm::inverse(bq) * (pp - bp);
            m.m_OffsetRot = glm::inverse(bq) * pq;
            m.m_BoneAxis = glm::inverse(bq) * axisWorld;
        }
        if (m.m_Parent >= 0) {
            const Muscle& parent = m_Muscles[static_cast<size_t>(m.m_Parent)];
            Vec3 ppos;
            Quat prot;
            WorldPose(*parent.m_Part, ppos, prot);
            // JointAngle removes this rotation, which makes the rest pose angle zero.
            m.m_RestRel = glm::inverse(prot) * pq;
            // The pivot is the child part's own origin, hence the zero offset on the child side. A
            // part's origin must therefore sit at its joint.
            m.m_JointInParent = glm::inverse(prot) * (pp - ppos);
            m.m_JointRotInParent = glm::inverse(prot) * jointWorld;
            m.m_JointInChild = Vec3(0);
            m.m_JointRotInChild = glm::inverse(pq) * jointWorld;
            if (m.m_Target && parent.m_Target) {
                Vec3 pbp;
                Quat pbq;
                WorldPose(parent.m_Target->Object(), pbp, pbq);
                // Kept apart from the parts' rest rotation, since bones and parts may be oriented
                // differently; only the turn away from rest is compared.
                m.m_BoneRestRel = glm::inverse(pbq) * bq;
            }
        }
        Rigidbody* rb = m.m_Body;
        // Bullet does not simulate sleeping bodies, so a part that came to rest would stop
        // answering new motor targets.
        rb->SetCanSleep(false);
        // Leaves movement in Y and Z and turning about X.
        if (m_Planar)
            rb->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationY |
                               RigidbodyConstraints::FreezeRotationZ);
    }
    m_Order.resize(kPartCount);
    for (int i = 0; i < kPartCount; ++i) m_Order[static_cast<size_t>(i)] = i;
    // Sorts by scene depth, as the table order does not put parents first: Head is row 0 while its
    // parent Spine is row 10.
    std::stable_sort(m_Order.begin(), m_Order.end(), [&](int a, int b) {
        return m_Muscles[static_cast<size_t>(a)].m_Depth < m_Muscles[static_cast<size_t>(b)].m_Depth;
    });
}

void Ragdoll::Awake() {
    Setup();
    // A behaviour that is already set is kept; otherwise one on this object is preferred to one on
    // a child.
    if (!m_Behaviour) {
        m_Behaviour = GetComponent<RagdollBehaviour>();
        if (!m_Behaviour) m_Behaviour = GetComponentInChildren<RagdollBehaviour>(true);
    }
    if (m_Behaviour) m_Behaviour->m_Rig = this;
}

void Ragdoll::OnEnable() {
    if (!m_Valid) return;
    m_World = &PhysicsWorld::Get(GetScene());
    // Registering with the world and with each body brings the drop and destroy callbacks below,
    // which delete constraints before they can outlive what they refer to.
    m_World->AddConstraintOwner(this);
    for (Muscle& m : m_Muscles) m.m_Body->AddConstraintOwner(this);
    m_AfterStep = m_World->AddStepCallback(StepPhase::AfterStep, [this](float) { Map(); });
    ApplyModeToParts();
}

void Ragdoll::OnDisable() {
    // Only the native side is taken down; the muscles and rest pose remain, so enabling again
    // needs no new set-up.
    DropAll();
    if (m_World) {
        m_World->RemoveConstraintOwner(this);
        m_World->RemoveStepCallback(m_AfterStep);
        m_AfterStep = 0;
    }
}

void Ragdoll::OnDestroy() {
    if (m_Behaviour && m_Behaviour->m_Rig == this) m_Behaviour->m_Rig = nullptr;
    m_Behaviour = nullptr;
}

// --- native constraints ----------------------------------------------------------------------

void Ragdoll::DropAll() {
    btDiscreteDynamicsWorld* w = m_World ? m_World->Native() : nullptr;
    for (Muscle& m : m_Muscles) {
        if (!m.m_Joint) continue;
        // The world keeps a raw pointer to the constraint, so it must be removed before it is
        // deleted. Without a world there is nothing to remove it from.
        if (w) w->removeConstraint(m.m_Joint);
        delete m.m_Joint;
        m.m_Joint = nullptr;
        // A new hinge will not carry the old limits, so Drive has to set them again.
        m.m_LimitsOn = -1;
    }
    // The pin refers to the anchor body and so goes before it.
    if (m_Pin) {
        if (w) w->removeConstraint(m_Pin);
        delete m_Pin;
        m_Pin = nullptr;
    }
    if (m_Anchor) {
        if (w) w->removeRigidBody(m_Anchor);
        // Bullet bodies do not own their shape, so it is deleted separately, while the anchor can
        // still be asked for it.
        delete m_Anchor->getCollisionShape();
        delete m_Anchor;
        m_Anchor = nullptr;
    }
}

// Whichever body asks, all the rig's constraints go; the next FixedUpdate on an enabled rig builds
// them again.
void Ragdoll::DropConstraints(Rigidbody&) { DropAll(); }

void Ragdoll::OnBodyDestroyed(Rigidbody& i_Body) {
    DropAll();
    for (Muscle& m : m_Muscles)
        if (m.m_Body == &i_Body) m.m_Body = nullptr;
    // Setup runs only once, so a rig that has lost a body stays out of use.
    m_Valid = false;
}

void Ragdoll::OnWorldDestroyed() {
    // Runs while m_World is still set, so the constraints are taken out of the native world.
    // Clearing the pointer afterwards makes FixedUpdate return early.
    DropAll();
    m_World = nullptr;
}

void Ragdoll::BuildConstraints() {
    if (!m_Valid || !m_World || !IsActiveAndEnabled()) return;
    btDiscreteDynamicsWorld* w = m_World->Native();
    for (Muscle& m : m_Muscles) {
        // Joints that exist are kept, which makes it cheap to call this every step.
        if (m.m_Parent < 0 || m.m_Joint) continue;
        Muscle& parent = m_Muscles[static_cast<size_t>(m.m_Parent)];
        btRigidBody* a = parent.m_Body->Native();
        btRigidBody* b = m.m_Body->Native();
        // A part whose native body does not exist yet is left for a later step.
        if (!a || !b) continue;
        // Frames in the bodies' centre-of-mass frames, from the rest pose kept in object frames.
        const btTransform fa = ToBt(m.m_JointInParent - parent.m_Body->CenterOfMass(), m.m_JointRotInParent);
        // Bullet measures from the centre of mass. The child's pivot is its origin, so with a mass
        // centre at (0, 0.2, 0) the pivot lies at (0, -0.2, 0) here.
        const btTransform fb = ToBt(m.m_JointInChild - m.m_Body->CenterOfMass(), m.m_JointRotInChild);
        auto* hinge = new btHingeConstraint(*a, *b, fa, fb, false);
        // Which way the native angle runs compared with ours: turn the child a little about the
        // joint axis (positive by our convention) and see.
        const btTransform ta = a->getCenterOfMassTransform();
        const btTransform tb = b->getCenterOfMassTransform();
        const btTransform jointWorld = ta * fa;
        const btVector3 axis = jointWorld.getBasis().getColumn(2);
        const btTransform turn(btQuaternion(axis, 0.1f), btVector3(0, 0, 0));
        const btTransform toPivot(btQuaternion::getIdentity(), jointWorld.getOrigin());
        // Read right to left: move the pivot to the origin, turn by 0.1 rad, move back. The child
        // then swings about the joint and not about the world origin.
        const btTransform tb2 = toPivot * turn * toPivot.inverse() * tb;
        // Takes the change in angle, since the present angle need not be zero. If the test turn
        // lowers the native angle, the sign is -1, and Drive mirrors its limits and motor speed.
        m.m_Sign = hinge->getHingeAngle(ta, tb2) - hinge->getHingeAngle(ta, tb) >= 0 ? 1.0f : -1.0f;
        m.m_LimitsOn = -1;
        m.m_Joint = hinge;
        w->addConstraint(hinge, true);
    }
    Muscle& hips = m_Muscles[kHips];
    // The anchor is a massless body placed by code; the pin pulls the hips toward it with limited
    // force.
    if (!m_Anchor && hips.m_Body->Native()) {
        btRigidBody* hb = hips.m_Body->Native();
        auto* shape = new btSphereShape(0.01f);
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        m_Anchor = new btRigidBody(info);
        m_Anchor->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        m_Anchor->forceActivationState(DISABLE_DEACTIVATION);
        m_Anchor->setWorldTransform(hb->getCenterOfMassTransform());
        // Bullet takes a kinematic body's velocity from the gap between these two transforms, so
        // both start equal.
        m_Anchor->setInterpolationWorldTransform(hb->getCenterOfMassTransform());
        // Group and mask 0: it never meets anything, queries included.
        w->addRigidBody(m_Anchor, 0, 0);
        // Identity frames tie the two centres of mass together, which is why anchor positions are
        // given for the hips' mass centre and not its origin.
        m_Pin = new btGeneric6DofSpring2Constraint(*m_Anchor, *hb, btTransform::getIdentity(), btTransform::getIdentity());
        // A lower limit above the upper one frees an axis in Bullet, so only the servo motors
        // below act on the hips.
        m_Pin->setLinearLowerLimit(btVector3(1, 1, 1));
        m_Pin->setLinearUpperLimit(btVector3(-1, -1, -1));
        m_Pin->setAngularLowerLimit(btVector3(1, 1, 1));
        m_Pin->setAngularUpperLimit(btVector3(-1, -1, -1));
        // Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5, so these are Y, Z and
        // the turn about X.
        for (int axis : {1, 2, 3}) {
            m_Pin->enableMotor(axis, true);
            m_Pin->setServo(axis, true);
            m_Pin->setServoTarget(axis, 0);
            m_Pin->setTargetVelocity(axis, axis == 3 ? kPinTurnSpeed : kPinSpeed);
            // The pin starts without force; Drive sets the strength each active step.
            m_Pin->setMaxMotorForce(axis, 0);
        }
        w->addConstraint(m_Pin, true);
    }
    // Parts of one rig never collide with each other. The ignore lists go when a collider leaves
    // the world, so they are checked (cheaply) every time.
    bool complete = true;
    // Each collider should ignore all the other parts, so 11 parts need at least 10 entries each.
    // A shorter list means the pairs must be set again.
    for (const Muscle& m : m_Muscles)
        complete = complete && m.m_Collider->Native()->ignored.size() >= m_Muscles.size() - 1;
    if (complete) return;
    for (size_t i = 0; i < m_Muscles.size(); ++i)
        for (size_t j = i + 1; j < m_Muscles.size(); ++j)
            Physics::IgnoreCollision(*m_Muscles[i].m_Collider, *m_Muscles[j].m_Collider);
}

// --- poses -----------------------------------------------------------------------------------

void Ragdoll::PartPose(int i_Muscle, Vec3& o_Position, Quat& o_Rotation) const {
    const Muscle& m = m_Muscles[static_cast<size_t>(i_Muscle)];
    o_Position = m.m_Body->Position();
    o_Rotation = m.m_Body->Rotation();
}

// Gives the part's pose as the bone would carry it. Without a bone it returns false and leaves the
// outputs untouched, so callers must check.
bool Ragdoll::TargetPose(int i_Muscle, Vec3& o_Position, Quat& o_Rotation) const {
    const Muscle& m = m_Muscles[static_cast<size_t>(i_Muscle)];
    if (!m.m_Target) return false;
    Vec3 bp;
    Quat bq;
    WorldPose(m.m_Target->Object(), bp, bq);
    o_Position = bp + bq * m.m_OffsetPos;
    o_Rotation = glm::normalize(bq * m.m_OffsetRot);
    return true;
}

void Ragdoll::TargetHipsCenter(Vec3& o_Position, Quat& o_Rotation) const {
    const Muscle& hips = m_Muscles[kHips];
    // Without a hips bone the target is the hips' current pose, so the pin has no distance to
    // close.
    if (!TargetPose(kHips, o_Position, o_Rotation)) PartPose(kHips, o_Position, o_Rotation);
    // Moves from the object's origin to the centre of mass, the point the pin acts on.
    o_Position += o_Rotation * hips.m_Body->CenterOfMass();
}

Vec3 Ragdoll::HipsCenter() const { return m_Muscles[kHips].m_Body->WorldCenterOfMass(); }
Vec3 Ragdoll::HipsVelocity() const { return m_Muscles[kHips].m_Body->Velocity(); }

// Weighted by mass: 1 kg at height 0 and 3 kg at height 1 give 0.75. With no bodies or no mass it
// falls back to the rig's own position.
Vec3 Ragdoll::CenterOfMass() const {
    Vec3 sum(0);
    float mass = 0;
    for (const Muscle& m : m_Muscles) {
        if (!m.m_Body) continue;
        sum += m.m_Body->WorldCenterOfMass() * m.m_Body->Mass();
        mass += m.m_Body->Mass();
    }
    return mass > 0 ? sum / mass : GetTransform().Position();
}

float Ragdoll::JointAngle(const Muscle& m) const {
    // Valid only for a part with a parent; the root's -1 would index outside the vector, so
    // UpdateAngles skips it.
    const Muscle& parent = m_Muscles[static_cast<size_t>(m.m_Parent)];
    const Quat rel = glm::inverse(parent.m_Body->Rotation()) * m.m_Body->Rotation();
    // Removing the rest rotation leaves the turn in the child's frame, which is the frame m_Axis
    // was stored in.
    return TwistAngle(glm::inverse(m.m_RestRel) * rel, m.m_Axis);
}

float Ragdoll::BoneAngle(const Muscle& m) const {
    const Muscle& parent = m_Muscles[static_cast<size_t>(m.m_Parent)];
    // With either bone absent the target is the rest angle, so the joint is driven back to its
    // rest pose.
    if (!m.m_Target || !parent.m_Target) return 0;
    Vec3 p;
    Quat child, par;
    WorldPose(m.m_Target->Object(), p, child);
    WorldPose(parent.m_Target->Object(), p, par);
    return TwistAngle(glm::inverse(m.m_BoneRestRel) * (glm::inverse(par) * child), m.m_BoneAxis);
}

void Ragdoll::UpdateAngles() {
    for (Muscle& m : m_Muscles) {
        if (m.m_Parent < 0) continue;
        m.m_Angle = JointAngle(m);
        m.m_TargetAngle = BoneAngle(m);
    }
}

// --- modes and states ------------------------------------------------------------------------

void Ragdoll::SetMode(RagdollMode i_Mode) {
    if (m_Mode == i_Mode) return;
    const RagdollMode was = m_Mode;
    m_Mode = i_Mode;
    // The new mode is kept even for a rig that is not usable, but no part is touched.
    if (!m_Valid) return;
    if (i_Mode != RagdollMode::Active) {
        // A rig placed on its animation is balanced.
        if (m_Behaviour) m_Behaviour->ResetBalance();
        // Puts the parts on the animation at once, without waiting for the next fixed step.
        FollowTarget(false);
    }
    ApplyModeToParts();
    if (i_Mode == RagdollMode::Active && was != RagdollMode::Active) {
        Vec3 p;
        Quat q;
        TargetHipsCenter(p, q);
        // The anchor may be far from the hips after time in another mode; a teleport keeps that
        // gap from becoming velocity.
        PlaceAnchor(p, q, true);
        if (m_Behaviour) m_Behaviour->ResetBalance();
    }
}

void Ragdoll::SetState(RagdollState i_State) {
    if (m_State == i_State) return;
    const RagdollState was = m_State;
    m_State = i_State;
    if (!m_Valid) return;
    if (i_State == RagdollState::Dead && m_Behaviour) m_Behaviour->OnDeath();
    // Only entering or leaving Frozen changes the bodies' flags. Death needs no change here,
    // because Drive cuts strength and pin to zero.
    if (i_State == RagdollState::Frozen || was == RagdollState::Frozen) ApplyModeToParts();
}

void Ragdoll::ApplyModeToParts() {
    if (!m_Valid) return;
    // Physics moves the parts only in Active mode and outside Frozen; Dead still counts as
    // simulated, so the body falls.
    const bool kinematic = m_Mode != RagdollMode::Active || m_State == RagdollState::Frozen;
    for (Muscle& m : m_Muscles) {
        m.m_Body->SetIsKinematic(kinematic);
        m.m_Body->SetDetectCollisions(m_Mode != RagdollMode::Disabled);
    }
}

void Ragdoll::FollowTarget(bool i_Move) {
    // Parents first, because the parts are nested and moving a parent afterwards would carry its
    // children along.
    for (int i : m_Order) {
        Muscle& m = m_Muscles[static_cast<size_t>(i)];
        Vec3 p;
        Quat q;
        if (!TargetPose(i, p, q)) continue;
        if (i_Move) {
            m.m_Body->MovePosition(p);
            m.m_Body->MoveRotation(q);
        } else {
            m.m_Body->Teleport(p, q);
        }
    }
}

void Ragdoll::Teleport(const Vec3& i_Position, const Quat& i_Rotation) {
    // Comes before the move, so the rest pose is taken from the untouched rig.
    Setup();
    // The skeleton moves first, and FollowTarget then derives each part's place from its bones.
    if (m_TargetRoot) m_TargetRoot->GetTransform().SetPositionAndRotation(i_Position, i_Rotation);
    else GetTransform().SetPositionAndRotation(i_Position, i_Rotation);
    if (!m_Valid) return;
    FollowTarget(false);
    for (Muscle& m : m_Muscles) {
        // Speed from before the jump would otherwise carry on at the new place.
        m.m_Body->SetVelocity(Vec3(0));
        m.m_Body->SetAngularVelocity(Vec3(0));
    }
    // A dead rig is moved but does not regain its balance.
    if (m_State != RagdollState::Dead && m_Behaviour) m_Behaviour->ResetBalance();
    Vec3 p;
    Quat q;
    TargetHipsCenter(p, q);
    PlaceAnchor(p, q, true);
}

void Ragdoll::PlaceAnchor(const Vec3& i_Position, const Quat& i_Rotation, bool i_Teleport) {
    // Stored even when there is no native anchor, since Drive compares against it and reads it
    // back for an override.
    m_AnchorPos = i_Position;
    m_AnchorRot = i_Rotation;
    if (!m_Anchor) return;
    const btTransform t = ToBt(i_Position, i_Rotation);
    m_Anchor->setWorldTransform(t);
    // Closing the gap between the two transforms stops Bullet from reading the jump as a very high
    // speed. An ordinary move leaves the gap, so the anchor has its true velocity.
    if (i_Teleport) m_Anchor->setInterpolationWorldTransform(t);
}

void Ragdoll::Hit(int i_Muscle, float i_Unpin, const Vec3& i_Force, const Vec3& i_Point) {
    if (!m_Valid || i_Muscle < 0 || i_Muscle >= kPartCount) return;
    // A rig on its animation (kinematic, disabled, frozen) is not knocked about.
    if (m_Mode != RagdollMode::Active || m_State == RagdollState::Frozen) return;
    // Dead rigs get here too, so bodies on the ground still react to hits.
    if (m_Behaviour) m_Behaviour->OnMuscleHit(i_Muscle, i_Unpin);
    m_Muscles[static_cast<size_t>(i_Muscle)].m_Body->AddForceAtPosition(i_Force, i_Point, ForceMode::Impulse);
}

// --- every step ------------------------------------------------------------------------------

void Ragdoll::FixedUpdate() {
    if (!m_Valid || !m_World) return;
    // Comes before BuildConstraints, which needs the native bodies and skips joints that lack
    // them.
    m_World->Flush();
    BuildConstraints();
    switch (m_Mode) {
        case RagdollMode::Disabled: FollowTarget(false); return;
        case RagdollMode::Kinematic: FollowTarget(true); return;
        case RagdollMode::Active: break;
    }
    if (m_State == RagdollState::Frozen) return;
    // The angles must be fresh, as Drive computes its motor speeds from them.
    UpdateAngles();
    if (m_Behaviour) {
        m_Behaviour->Step(Time::DeltaTime());
    } else {
        // Without a behaviour the rig stays fully pinned and at full strength, and counts as
        // balanced.
        m_PinScale = 1;
        m_StrengthScale = 1;
        m_AnchorOverride = false;
        m_Balanced = true;
    }
    Drive(Time::DeltaTime());
}

void Ragdoll::Drive(float i_Delta) {
    const bool dead = m_State == RagdollState::Dead;
    // Zero strength switches the joint motors off below, leaving a dead rig limp.
    const float strength = dead ? 0.0f : m_StrengthScale * m_MuscleWeight;
    const float pin = dead ? 0.0f : m_PinScale * m_PinWeight;
    // A balanced rig may follow its animation past the joint ranges unless limits are asked for; a
    // loose one has only the limits to keep its joints in shape.
    const bool limits = !m_Balanced || m_AngularLimits;
    for (Muscle& m : m_Muscles) {
        if (!m.m_Joint) continue;
        // Limits are written only on a change; the unknown value -1 matches neither case and
        // forces a write.
        if (m.m_LimitsOn != static_cast<int>(limits)) {
            // With a negative sign the range is mirrored and its ends swap, so 0 to 145 degrees
            // becomes -145 to 0.
            if (!limits) m.m_Joint->setLimit(1, -1);  // low above high: free
            else if (m.m_Sign > 0) m.m_Joint->setLimit(m.m_Min, m.m_Max);
            else m.m_Joint->setLimit(-m.m_Max, -m.m_Min);
            m.m_LimitsOn = static_cast<int>(limits);
        }
        float target = m.m_TargetAngle;
        if (limits) target = std::clamp(target, m.m_Min, m.m_Max);
        const float tau = kServoTime * (1.0f + math::Clamp01(m.props.muscleDamper));
        // Speed that would close the error in tau: 0.2 rad at full damper gives 0.2 / 0.08 = 2.5
        // rad/s. An error of 1 rad would give 12.5 and is cut to 12.
        const float speed = std::clamp(Wrap(target - m.m_Angle) / tau, -kMaxJointSpeed, kMaxJointSpeed);
        // The hinge motor takes its limit as an impulse per step, hence torque times time: 350 N·m
        // over 0.02 s is 7.
        const float impulse = m.m_MaxTorque * strength * math::Clamp01(m.props.muscleWeight) * i_Delta;
        if (impulse > 0) m.m_Joint->enableAngularMotor(true, m.m_Sign * speed, impulse);
        else m.m_Joint->enableMotor(false);
    }

    Muscle& hips = m_Muscles[kHips];
    Vec3 ap;
    Quat aq;
    if (m_AnchorOverride) {
        ap = m_AnchorPos;
        aq = m_AnchorRot;
    } else if (m_Balanced) {
        TargetHipsCenter(ap, aq);
    } else {
        ap = HipsCenter();  // loose: the anchor rides along so pinning again starts from here
        aq = hips.m_Body->Rotation();
    }
    // Read before PlaceAnchor overwrites it. A move of more than 1 m in one step counts as a
    // teleport, so it gives the anchor no speed. With an override both positions are the same, so
    // the distance is 0.
    const Vec3 before = m_AnchorPos;
    PlaceAnchor(ap, aq, glm::length(ap - before) > 1.0f);
    if (m_Pin) {
        // The scales multiply: an overall pin of 0.5 and a hips weight of 0.5 leave a quarter, or
        // 300 of the 1200 N upward force.
        const float w = pin * math::Clamp01(hips.props.pinWeight);
        m_Pin->setMaxMotorForce(1, kPinForceY * w);
        m_Pin->setMaxMotorForce(2, kPinForceZ * w);
        m_Pin->setMaxMotorForce(3, kPinTorque * w);
    }
    if (pin <= 0) return;
    for (int i = 0; i < kPartCount; ++i) {
        if (i == kHips) continue;
        Muscle& m = m_Muscles[static_cast<size_t>(i)];
        const float w = pin * math::Clamp01(m.props.pinWeight);
        Vec3 tp;
        Quat tq;
        if (w <= 0 || !TargetPose(i, tp, tq)) continue;
        // Compares centres of mass, so the pull acts at the mass centre and adds no turn of its
        // own.
        const Vec3 goal = tp + tq * m.m_Body->CenterOfMass();
        Vec3 f = (goal - m.m_Body->WorldCenterOfMass()) * kLimbPinSpring - m.m_Body->Velocity() * kLimbPinDamper;
        // The weight scales both the force and its cap: at rest, 0.5 m away with weight 0.5, the
        // pull of 75 N is cut to 30.
        f = math::ClampMagnitude(f * w, kLimbPinMax * w);
        m.m_Body->AddForce(f, ForceMode::Force);
    }
}

void Ragdoll::Map() {
    if (!m_Valid || m_Mode != RagdollMode::Active || m_State == RagdollState::Frozen) return;
    bool any = false;
    for (const Muscle& m : m_Muscles) any = any || m.props.mappingWeight < 1.0f;
    // With every weight at 1 there is nothing to blend, so the simulated poses are left as they
    // are.
    if (!any) return;
    // Parts are nested: rewrite every part, parents first, so moving a parent does not carry its
    // children away from their own poses.
    for (int i : m_Order) {
        Muscle& m = m_Muscles[static_cast<size_t>(i)];
        const float mapping = math::Clamp01(m.props.mappingWeight);
        Vec3 tp, pp;
        Quat tq, pq;
        PartPose(i, pp, pq);
        // A part at full weight or without a bone is still written, with its simulated pose,
        // because its parent may just have moved it.
        if (mapping < 1.0f && TargetPose(i, tp, tq)) {
            // A weight of 0.25 shows a quarter of the simulated pose and three quarters of the
            // animated one.
            pp = glm::mix(tp, pp, mapping);
            pq = glm::slerp(tq, pq, mapping);
        }
        m.m_Part->GetTransform().SetPositionAndRotation(pp, pq);
        m_World->AcceptTransform(*m.m_Body);
    }
}

}  // namespace engine
