/*
 * Decides each physics step how firmly the rig is held to its animation. Step recovers some lost
 * pin, then runs one of three states and writes the pin scale, strength scale, anchor override and
 * balance flag straight into the Ragdoll. LoseBalance leads to Unpinned after a hit, a drift of
 * the hips or death; StartGetUp leads on to GetUp once the body lies still, and GetUp ends in
 * Puppet. A state change made inside Step reaches the rig's values only at the next step.
 */
#include "engine/ragdoll/RagdollBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RagdollBehaviour)

namespace {
float SmoothStep(float t) {
    t = math::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
// Time after the glide before the rig counts as balanced again.
constexpr float kSettleTime = 0.2f;
}  // namespace

void RagdollBehaviour::Reflect(Reflector& r) {
    r("canGetUp", m_CanGetUp)("loseBalanceEvents", m_LoseBalanceEvents);
    r("getUpDelay", m_GetUpDelay)("getUpMaxSpeed", m_GetUpMaxSpeed)("getUpStillTime", m_GetUpStillTime);
    r("getUpBlendTime", m_GetUpBlendTime)("pinRampTime", m_PinRampTime)("getUpCrossFade", m_GetUpCrossFade);
    r("unpinnedStrength", m_UnpinnedStrength)("loseBalanceDistance", m_LoseBalanceDistance);
    r("loseBalanceAngle", m_LoseBalanceAngle)("unpinPerUnit", m_UnpinPerUnit)("knockOutPinLoss", m_KnockOutPinLoss);
    r("pinRegainSpeed", m_PinRegainSpeed)("groundProbe", m_GroundProbe);
}

void RagdollBehaviour::Awake() {
    if (!m_Rig) {
        m_Rig = GetComponentInParent<Ragdoll>();
        if (m_Rig && !m_Rig->Behaviour()) m_Rig->SetBehaviour(this);
    }
}

void RagdollBehaviour::OnDestroy() {
    if (m_Rig && m_Rig->Behaviour() == this) m_Rig->SetBehaviour(nullptr);
    m_Rig = nullptr;
}

// Unpinned and GetUp run the full transitions with their events and animations, while Puppet
// resets silently. GetUp can be refused, so read State() afterwards.
void RagdollBehaviour::SetState(BehaviourState i_State) {
    switch (i_State) {
        case BehaviourState::Unpinned: LoseBalance(); break;
        case BehaviourState::GetUp: StartGetUp(); break;
        case BehaviourState::Puppet:
            m_State = BehaviourState::Puppet;
            m_PinLoss = 0;
            m_Timer = m_StillTimer = 0;
            break;
    }
}

void RagdollBehaviour::ResetBalance() {
    m_State = BehaviourState::Puppet;
    m_PinLoss = 0;
    m_Timer = m_StillTimer = 0;
    // How high the animated root stands above the floor, to stand up at that height later.
    if (!m_Rig || !m_Rig->IsValid() || !m_Rig->TargetRoot()) return;
    Vec3 tp;
    Quat tq;
    m_Rig->TargetHipsCenter(tp, tq);
    float ground = 0;
    // Without a floor under the hips the previous height is kept. Until one has been measured,
    // StartGetUp leaves the root's height alone.
    if (FindGround(tp, ground)) {
        m_StandHeight = m_Rig->TargetRoot()->GetTransform().Position().y - ground;
        m_HasStandHeight = true;
    }
}

void RagdollBehaviour::OnDeath() { LoseBalance(); }

void RagdollBehaviour::OnMuscleHit(int, float i_Unpin) {
    if (m_State == BehaviourState::Unpinned) return;
    // With the default tuning a hit of 5 units takes 0.5 off the pin, which grows back in half a
    // second, while 9 units pass the 0.8 limit and knock the rig loose at once. Negative amounts
    // count as zero.
    m_PinLoss = math::Clamp01(m_PinLoss + std::max(0.0f, i_Unpin) * m_UnpinPerUnit);
    if (m_PinLoss >= m_KnockOutPinLoss) LoseBalance();
}

void RagdollBehaviour::LoseBalance() {
    // Leaving early here makes the events fire once per fall. The state is set before they fire,
    // so a handler that calls back in stops at this check.
    if (m_State == BehaviourState::Unpinned) return;
    m_State = BehaviourState::Unpinned;
    m_Timer = m_StillTimer = 0;
    OnLoseBalance.InvokeSafe();
    // Plays from a copy, so a callback may replace the event list without breaking the loop.
    if (m_Play)
        for (const RagdollAnimatorEvent& e : std::vector<RagdollAnimatorEvent>(m_LoseBalanceEvents)) m_Play(e);
}

bool RagdollBehaviour::FindGround(const Vec3& i_From, float& o_Height) const {
    RaycastHit hits[12];
    const int n = Physics::RaycastNonAlloc(i_From, Vec3(0, -1, 0), hits, 12, m_GroundProbe, Physics::kAllLayers, false);
    for (int i = 0; i < n; ++i) {
        // A loose body (a weapon lying under the fighter) rolls away when stood on: only static or
        // kinematic things are a floor.
        if (hits[i].rigidbody && !hits[i].rigidbody->IsKinematic()) continue;
        // The rig's own parts pass the test above while they are kinematic, and must not count as
        // its floor.
        bool own = false;
        for (const Muscle& m : m_Rig->Muscles()) own = own || hits[i].rigidbody == m.Body();
        if (own) continue;
        o_Height = hits[i].point.y;
        return true;
    }
    return false;
}

bool RagdollBehaviour::FindStand(const Vec3& i_Hips, float& o_Z, float& o_Height) const {
    if (FindGround(i_Hips, o_Height)) {
        o_Z = i_Hips.z;
        return true;
    }
    // The hips hang over an edge while the body rests on the floor: it gets up on the floor under
    // the body part nearest the hips that lies on one, as a body draped over an edge climbs back.
    bool found = false;
    for (const Muscle& m : m_Rig->Muscles()) {
        const Vec3 at = m.Body()->Position();
        float height = 0;
        // The distance test comes first to spare a raycast. With hips at z 0 and grounded parts at
        // 0.5 and then -0.3, the second replaces the first.
        if ((found && std::fabs(at.z - i_Hips.z) >= std::fabs(o_Z - i_Hips.z)) || !FindGround(at, height)) continue;
        o_Z = at.z;
        o_Height = height;
        found = true;
    }
    return found;
}

void RagdollBehaviour::StartGetUp() {
    if (!m_Rig || !m_Rig->IsValid() || m_Rig->State() == RagdollState::Dead) return;
    const Vec3 hips = m_Rig->HipsCenter();
    float ground = 0, standZ = hips.z;
    if (!FindStand(hips, standZ, ground)) {
        // Nothing to stand on (falling off the arena): stay loose.
        m_StillTimer = 0;
        // The state stays as it was, so from Unpinned the body has to lie still for the full
        // m_GetUpStillTime before the next try.
        return;
    }
    Vec3 tp;
    Quat tq;
    m_Rig->TargetHipsCenter(tp, tq);
    Vec3 hp;
    Quat hq;
    m_Rig->PartPose(Ragdoll::kHips, hp, hq);
    // The way the body's front faces now, from the hips' turn away from the animated stand.
    SceneObject* root = m_Rig->TargetRoot();
    const Quat facing = root ? root->GetTransform().Rotation() : m_Rig->GetTransform().Rotation();
    // hq * inverse(tq) is the world turn from the animated hips to the simulated ones. Applied to
    // the forward direction it shows where the front points: a body pitched 90 degrees onto its
    // face gives y = -1 and picks GetUpFront.
    const Vec3 front = (hq * glm::inverse(tq)) * (facing * math::kForward);
    m_LastGetUp = front.y < 0 ? kGetUpFront : kGetUpBack;

    // The animation stands up where the body lies, on the floor under it.
    if (root) {
        Transform& rt = root->GetTransform();
        Vec3 rp = rt.Position();
        // Shifts the root by the gap between the hips, keeping its own offset from them: animated
        // hips at z 2 and a stand at z 5 move it by 3.
        rp.z += standZ - tp.z;
        if (m_HasStandHeight) rp.y = ground + m_StandHeight;
        rt.SetPosition(rp);
        m_Rig->TargetHipsCenter(tp, tq);
    }
    m_StartPos = hips;
    m_StartRot = m_Rig->Muscles()[Ragdoll::kHips].Body()->Rotation();
    m_State = BehaviourState::GetUp;
    m_Timer = 0;
    m_StillTimer = 0;
    m_PinLoss = 0;
    OnGetUp.InvokeSafe();
    if (m_Play) m_Play(RagdollAnimatorEvent{m_LastGetUp, m_GetUpCrossFade, 0, 0.0f});
}

void RagdollBehaviour::Step(float i_Delta) {
    if (!m_Rig) return;
    Ragdoll& rig = *m_Rig;
    const bool dead = rig.State() == RagdollState::Dead;
    m_PinLoss = std::max(0.0f, m_PinLoss - m_PinRegainSpeed * i_Delta);
    switch (m_State) {
        case BehaviourState::Puppet: {
            rig.m_PinScale = 1.0f - m_PinLoss;
            rig.m_StrengthScale = 1;
            rig.m_AnchorOverride = false;
            rig.m_Balanced = true;
            Vec3 tp;
            Quat tq;
            rig.TargetHipsCenter(tp, tq);
            Vec3 hp;
            Quat hq;
            rig.PartPose(Ragdoll::kHips, hp, hq);
            if (glm::length(rig.HipsCenter() - tp) > m_LoseBalanceDistance || math::Angle(hq, tq) > m_LoseBalanceAngle)
                LoseBalance();
            break;
        }
        case BehaviourState::Unpinned: {
            rig.m_PinScale = 0;
            rig.m_StrengthScale = dead ? 0.0f : m_UnpinnedStrength;
            rig.m_AnchorOverride = false;
            rig.m_Balanced = false;
            // The animated figure follows the body along the duel line.
            if (SceneObject* root = rig.TargetRoot()) {
                Vec3 tp;
                Quat tq;
                rig.TargetHipsCenter(tp, tq);
                Transform& rt = root->GetTransform();
                rt.SetPosition(rt.Position() + Vec3(0, 0, rig.HipsCenter().z - tp.z));
            }
            m_Timer += i_Delta;
            // Stillness is counted only once the delay has passed, so the defaults need about 1.3
            // s at least. One step at or above the speed limit starts the count again.
            if (dead || !m_CanGetUp || m_Timer < m_GetUpDelay) break;
            m_StillTimer = glm::length(rig.HipsVelocity()) < m_GetUpMaxSpeed ? m_StillTimer + i_Delta : 0.0f;
            if (m_StillTimer >= m_GetUpStillTime) StartGetUp();
            break;
        }
        case BehaviourState::GetUp: {
            m_Timer += i_Delta;
            Vec3 tp;
            Quat tq;
            rig.TargetHipsCenter(tp, tq);
            // The 1e-3 floors keep a zero tuning time from dividing by zero. With the defaults,
            // 0.15 s in gives ramp 0.5 and strength 0.525, while the hips have covered only about
            // 6% of the glide.
            const float s = SmoothStep(m_Timer / std::max(m_GetUpBlendTime, 1e-3f));
            const float ramp = math::Clamp01(m_Timer / std::max(m_PinRampTime, 1e-3f));
            rig.m_AnchorOverride = true;
            rig.m_AnchorPos = glm::mix(m_StartPos, tp, s);
            rig.m_AnchorRot = glm::slerp(m_StartRot, tq, s);
            rig.m_PinScale = ramp * (1.0f - m_PinLoss);
            rig.m_StrengthScale = math::Lerp(m_UnpinnedStrength, 1.0f, ramp);
            rig.m_Balanced = false;
            if (dead) {
                LoseBalance();
            } else if (m_Timer >= m_GetUpBlendTime + kSettleTime) {
                // With the defaults this comes after 1.2 s, when the anchor has already sat on the
                // animated hips for 0.2 s. The next Puppet step drops the override.
                m_State = BehaviourState::Puppet;
                OnRegainBalance.InvokeSafe();
            }
            break;
        }
    }
}

}  // namespace engine
