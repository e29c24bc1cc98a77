/*
 * Turns contact on one ragdoll collider into effects on its fighter. Awake gathers the manager
 * above, the physics components beside it, the loose copy of the limb and the parts that hang from
 * it. Local hits go straight to the muscle, while whole-body pushes pass to the manager, which
 * owns the health. Severing reads that health, shrinks the manager's visible piece and sets its
 * limb-loss flags, which take effect at the manager's next health step.
 */
#include "damage/DismemberedBodyPart.h"

#include "aiming/VostraTimeManager.h"
#include "damage/BrokenBody.h"
#include "damage/DismembermentManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/MuscleHitReceiver.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/PoolManager.h"
#include "weapons/CutterThrowable.h"
#include "weapons/HitterThrowable.h"

ENGINE_REGISTER_COMPONENT(DismemberedBodyPart)

namespace {
// Hips and the spine carry the rest of the body: severing them takes nothing else along.
bool IsTrunk(eBodyPart i_Part) { return i_Part == eBodyPart::Hips || i_Part == eBodyPart::Spine; }

// Drops the x component, so severed pieces and blood head only along Y and Z: (3, 1, 2) becomes
// (0, 1, 2).
engine::Vec3 InPlane(engine::Vec3 v) {
    v.x = 0;
    return v;
}
}  // namespace

void DismemberedBodyPart::Awake() { SetRefs(); }

void DismemberedBodyPart::SetRefs() {
    m_Manager = GetComponentInParent<DismembermentManager>();
    m_MuscleCollision = GetComponent<engine::MuscleHitReceiver>();
    m_Collider = GetComponent<engine::Collider>();
    m_Body = GetComponent<engine::Rigidbody>();
    // The search starts at the manager's object, so the copy may hang anywhere below the fighter.
    // Without a match the pointer stays null and severing shows no loose piece.
    if (m_Manager && !m_BrokenPartName.empty())
        if (engine::SceneObject* copy = m_Manager->GetSceneObject().FindDeep(m_BrokenPartName))
            m_BrokenPart = copy->GetComponent<BrokenBody>();
    if (const auto* config = CorvaneSDKSlim::GameConfig::Instance())
        if (const int* health = config->GamePlay.RagdollParameters.RagDollHealth.Find(m_Part)) m_Health = *health;
    // The limbs hanging below this one (a forearm below its upper arm, a calf below its thigh).
    if (m_DependentParts.empty() && !IsTrunk(m_Part)) {
        // Runs only when the data lists no dependants. The search covers the whole subtree and can
        // return this part too, so the loop leaves it out.
        std::vector<DismemberedBodyPart*> below;
        GetSceneObject().GetComponentsInChildren(below, true);
        const engine::SceneObject* parent = GetSceneObject().Parent();
        for (DismemberedBodyPart* p : below)
            if (p != this && p->GetSceneObject().Parent() != parent) m_DependentParts.push_back(p->m_Part);
    }
}

bool DismemberedBodyPart::IsCutterOrBlunt(Throwables* i_Weapon) {
    // A null weapon fails both casts and counts as neither.
    return dynamic_cast<CutterThrowable*>(i_Weapon) || dynamic_cast<HitterThrowable*>(i_Weapon);
}

void DismemberedBodyPart::HeadShotEffect(Throwables*) {
    if (auto* pools = CorvaneSDKSlim::PoolManager::Instance())
        pools->Dequeue(ePoolType::HeadShotVFX, GetTransform().Position() + engine::math::kUp * kHeadShotOffset);
}

void DismemberedBodyPart::PushBodyPart(float i_Unpin, const engine::Vec3& i_Force, const engine::Vec3& i_HitPoint,
                                       Throwables* i_Weapon) {
    if (m_Part == eBodyPart::Head && IsCutterOrBlunt(i_Weapon)) HeadShotEffect(i_Weapon);
    if (m_MuscleCollision) m_MuscleCollision->Hit(i_Unpin, i_Force, i_HitPoint);
}

void DismemberedBodyPart::PushAllBody(const engine::Vec3& i_Velocity, float i_Damage, Throwables* i_Weapon,
                                      bool i_ChangeFace) {
    if (!m_Manager) return;
    eBodyPart part = m_Part;
    if (part == eBodyPart::Head) {
        // Only a cutting or blunt weapon earns the head its double damage.
        if (IsCutterOrBlunt(i_Weapon)) HeadShotEffect(i_Weapon);
        else part = eBodyPart::LCalf;
    }
    // Example: 20 damage to the head costs 40 with a cutter, because the manager doubles Head, but
    // 20 without a weapon, because the part then arrives as LCalf. The first-level mercy step
    // replaces either figure.
    m_Manager->PushAllBody(part, i_Velocity, i_Damage, i_ChangeFace);
}

void DismemberedBodyPart::DismemberPart(const engine::Vec3& i_Direction) {
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    if (!m_Manager || !config || !config->GamePlay.AllowDismemberment) return;
    if (m_Manager->BodyHealth() > config->Player.HealthThresholdBeforeDismemberment) return;
    if (IsTrunk(m_Part)) return;  // their bookkeeping changes nothing
    if (m_Collider) m_Collider->SetEnabled(false);
    // Dependants go first, each with its own loose copy and blood. Each ends inactive, so the
    // ActiveSelf test keeps a part reached by two routes from being severed twice.
    for (eBodyPart dependent : m_DependentParts)
        for (DismemberedBodyPart* p : m_Manager->BodyParts())
            if (p != this && p->m_Part == dependent && p->GetSceneObject().ActiveSelf()) p->DismemberPart(i_Direction);
    if (m_BrokenPart) m_BrokenPart->Push(InPlane(i_Direction) * 5.0f, &m_Manager->GetTransform());
    if (auto* pools = CorvaneSDKSlim::PoolManager::Instance())
        if (engine::SceneObject* blood = pools->Dequeue(ePoolType::BloodSplat, GetTransform().Position())) {
            blood->GetTransform().SetRotation(engine::math::LookRotation(InPlane(i_Direction)));
            m_Manager->TintBlood(blood);
        }
    VostraTimeManager::SlowWithDuration();
    if (engine::SceneObject* piece = m_Manager->GetRelatedBody(m_Part)) piece->GetTransform().SetLocalScale(m_Manager->goneScale);
    // Only upper arms and thighs count here: the first loss sets the one-limb flag, the second the
    // flag that kills at the next HealthReduction.
    if (m_Part == eBodyPart::LUpperArm || m_Part == eBodyPart::RUpperArm) {
        if (m_Manager->oneHand) m_Manager->nohands = true;
        else m_Manager->oneHand = true;
    } else if (m_Part == eBodyPart::LThigh || m_Part == eBodyPart::RThigh) {
        if (m_Manager->oneLegged) m_Manager->noLegs = true;
        else m_Manager->oneLegged = true;
    }
    // The part stays inactive until RestoreBody switches it and its collider back on.
    GetSceneObject().SetActive(false);
}

void DismemberedBodyPart::Reflect(engine::Reflector& r) {
    r("m_Part", m_Part);
    r("m_BrokenPart", m_BrokenPartName);
    r("m_DependentParts", m_DependentParts);
}
