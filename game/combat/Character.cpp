/*
 * Looks up the fighter's parts in SetRefs, then carries it through an attempt: reset, weapon in
 * hand, throw, and death or celebration. Parts can be absent, so methods test the pointers they
 * use and skip that piece of work. WeaponSetup picks a weapon type and takes the matching object
 * from the pool into m_DummyThrowable; Throw releases it along m_PushDirection, which has to be
 * set beforehand. Each frame tests for a fall out of the arena, then for ground below, then sets
 * the head layer. m_IsDead links these paths: KillCharacter sets it and CharacterReset clears it.
 */
#include "combat/Character.h"

#include <algorithm>
#include <set>

#include "aiming/TrajectoryManager.h"
#include "aiming/VostraStaticFunctions.h"
#include "combat/AnimatorController.h"
#include "combat/CharacterOutline.h"
#include "combat/FaceTextures.h"
#include "combat/FighterTemplateCheck.h"
#include "combat/StaticString.h"
#include "damage/DismembermentManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/GameManagerBase.h"
#include "framework/PoolManager.h"
#include "weapons/Throwables.h"

namespace {
using CorvaneSDKSlim::GameConfig;
using GameEvents = CorvaneSDKSlim::GameManagerV1::GameManagerBase;

// The own materials of every renderer on an object of that name below i_Root (a body is many
// pieces sharing one name).
void CollectMaterials(engine::SceneObject& i_Root, const std::string& i_Name, std::vector<engine::Material*>& o_Materials) {
    // Cleared first, so running SetRefs again rebuilds the list instead of adding duplicates.
    o_Materials.clear();
    std::vector<engine::SceneObject*> stack{&i_Root};
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        if (o->Name() == i_Name)
            if (auto* r = o->GetComponent<engine::MeshRenderer>()) o_Materials.push_back(&r->GetMaterial());
        // Children go on the stack last to first, so they come off in sibling order: A, B, C are
        // pushed as C, B, A and A is visited next. The test before the decrement keeps the
        // unsigned index from wrapping when there are no children.
        for (size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->GetChild(i));
    }
}

// Faces are drawn over the head: the transparent part of the texture is cut away.
constexpr float kFaceCutoff = 0.5f;
}  // namespace

// On reading, the file name is kept before the fields are bound, because SetRefs names it when a
// part is missing.
void Character::Reflect(engine::Reflector& r) {
    if (r.IsReading()) {
        m_TemplateFile = r.File();
        FighterTemplateCheck::Check(r);
    }
    r("m_BodyRenderer", m_BodyRenderer)("m_FaceRenderer", m_FaceRenderer)("m_DebugRay", m_DebugRay);
}

void Character::Awake() { SetRefs(); }

// A failed lookup leaves the pointer null and the fighter keeps working without that part. The
// renderer names must already be loaded, since the materials are collected by those names.
void Character::SetRefs() {
    engine::SceneObject& self = GetSceneObject();
    m_AnimatorController = self.GetComponentInChildren<AnimatorController>(true);
    auto find = [&](const char* i_Name) {
        engine::SceneObject* o = self.FindDeep(i_Name);
        if (!o) engine::log::Warn("fighter \"{}\" ({}) has no \"{}\"", self.Name(), m_TemplateFile, i_Name);
        return o;
    };
    engine::SceneObject* spawn = find(FighterTemplateCheck::kThrowableSpawn);
    m_ThrowableSpawn = spawn ? &spawn->GetTransform() : nullptr;
    m_RPGContainer = find(FighterTemplateCheck::kRPG);
    m_HomingContainer = find(FighterTemplateCheck::kHoming);
    m_LineRenderer = self.GetComponentInChildren<engine::LineRenderer>(true);
    m_Rig = self.GetComponentInChildren<engine::Ragdoll>(true);
    m_Behaviour = self.GetComponentInChildren<engine::RagdollBehaviour>(true);
    m_DismemberedManager = self.GetComponent<DismembermentManager>();
    m_Outline = self.GetComponent<CharacterOutline>();
    CollectMaterials(self, m_BodyRenderer, m_BodyMaterials);
    CollectMaterials(self, m_FaceRenderer, m_FaceMaterials);
    // ChangeFace sets textures by name, so the names have to be registered before the first face
    // is shown.
    FaceTextures::EnsureCreated();
    for (engine::Material* m : m_FaceMaterials) m->SetFloat("_Cutoff", kFaceCutoff);
    // The rig asks for its lose-balance and get-up animations; the fighter's animator plays them.
    if (m_Behaviour && m_AnimatorController) {
        // The callback holds the controller and asks it for the animator at every event, so an
        // animator assigned later is still found and a missing one is skipped.
        AnimatorController* controller = m_AnimatorController;
        m_Behaviour->SetAnimationCallback([controller](const engine::RagdollAnimatorEvent& e) {
            engine::Animator* animator = controller->GetAnimator();
            if (!animator) return;
            // A fade starts the state from its beginning; a start point inside the state plays it there at once.
            if (e.crossfadeTime > 0 && e.normalizedTime <= 0)
                animator->CrossFadeInFixedTime(e.animationState, e.crossfadeTime, e.layer);
            else
                animator->Play(e.animationState, e.layer, e.normalizedTime);
        });
    }
}

// Never null: without an animator controller the fighter's own transform stands in, so callers use
// the result untested.
engine::Transform* Character::CharacterCenter() const {
    return m_AnimatorController ? &m_AnimatorController->GetTransform() : &GetTransform();
}

// Tests the passed state against the list and reads nothing from the fighter, so the caller must
// supply the rig's current state. An empty list gives false.
bool Character::IsCharacterInstate(engine::BehaviourState i_State,
                                   std::initializer_list<engine::BehaviourState> i_States) const {
    return std::find(i_States.begin(), i_States.end(), i_State) != i_States.end();
}

// A fighter without a behaviour counts as standing.
bool Character::IsUnpinnedOrGettingUp() const {
    return m_Behaviour && IsCharacterInstate(m_Behaviour->State(), {engine::BehaviourState::Unpinned, engine::BehaviourState::GetUp});
}

// Detaches the fighter before placing it, so it no longer follows an earlier parent, and gives
// root and rig the same pose so that they start together.
void Character::CharacterReset(const engine::Vec3& i_Position, const engine::Quat& I_Rotation) {
    engine::SceneObject& self = GetSceneObject();
    self.SetParent(nullptr, true);
    self.GetTransform().SetPositionAndRotation(i_Position, I_Rotation);
    if (m_Rig) m_Rig->Teleport(i_Position, I_Rotation);
    if (m_Behaviour) m_Behaviour->ResetBalance();
    // Idle starts at time 0 without a fade, so no pose from the last attempt blends into the new
    // one.
    if (m_AnimatorController && m_AnimatorController->GetAnimator())
        m_AnimatorController->GetAnimator()->Play(StaticString::Idle, AnimatorController::kBaseLayer, 0);
    if (m_Rig) m_Rig->SetAngularLimits(false);
    TrajectoryManager::Instance()->HideTrajectory(m_LineRenderer);
    if (m_DismemberedManager) {
        // A fighter that burst apart last time comes back whole.
        m_DismemberedManager->RestoreBody();
        m_DismemberedManager->ResetHealth();
    }
    m_DummyThrowable = nullptr;
    // With the flag cleared, CheckFallOut works again and HeadLookAt can raise the head layer.
    m_IsDead = false;
    // Nothing of the last attempt's aim carries over: no launch, no aiming point, no launcher.
    m_PushDirection = engine::Vec3(0);
    if (m_AnimatorController) m_AnimatorController->SetLookPositon(engine::Vec3(0));
    // Knife matches neither launcher, so this hides both. m_WeaponType keeps its old value until
    // SetupWeapon runs.
    SetupSpawnObject(eWeaponType::Knife);
    if (m_Behaviour) {
        // Both settings are written on every reset, so changes made to them during the last
        // attempt do not carry over.
        m_Behaviour->SetCanGetUp(true);
        m_Behaviour->SetLoseBalanceEvents(ToRigEvents(GameConfig::Instance()->GamePlay.WeaponParameters.NormalHitEvent));
    }
}

// Counterpart of OnDisable, which leaves the rig kinematic.
void Character::SetPupperActive() {
    if (m_Rig) m_Rig->SetMode(engine::RagdollMode::Active);
}

// The order matters: SetupWeapon fills m_Throwable, and spawning first would bring out the
// previous weapon type.
void Character::WeaponSetup(eWeaponType i_Type) {
    SetupWeapon(i_Type);
    SpawnThrowable(m_Throwable);
}

// The handler is virtual, so a derived fighter's override receives the event. OnDisable has to
// remove the same pair.
void Character::OnEnable() { GameEvents::OnLevelCompleted.Subscribe(this, &Character::onLevelCompleted); }

void Character::OnDisable() {
    GameEvents::OnLevelCompleted.Unsubscribe(this, &Character::onLevelCompleted);
    // Back in the pool: alive and held on its animation, ready for the next spawn.
    if (m_Rig) {
        m_Rig->SetState(engine::RagdollState::Alive);
        m_Rig->SetMode(engine::RagdollMode::Kinematic);
    }
}

// A survivor's arms layer drops to 0, letting the base layer, such as the dance of Celebrate, move
// the arms too. SpawnThrowable raises it again.
void Character::onLevelCompleted() {
    if (!m_IsDead && m_AnimatorController) m_AnimatorController->SetLayerWeight(AnimatorController::kArmsLayer, 0);
}

void Character::Update() { CharacterUpdate(); }

// The head layer comes last so that it can reflect a state the two checks have just changed, such
// as a fighter unpinned for lack of ground.
void Character::CharacterUpdate() {
    CheckFallOut();
    RayCastGround();
    if (!m_DebugRay) HeadLookAt();
}

void Character::RayCastGround() {
    if (!m_Behaviour) return;
    const auto& gameplay = GameConfig::Instance()->GamePlay;
    // The ray starts above the centre so that ground level with the centre is still hit. The
    // offset uses up part of the range: an offset of 1 and a maximum distance of 3 reach 2 below
    // the centre.
    const engine::Vec3 origin = CharacterCenter()->Position() + engine::math::kUp * gameplay.UpOffSet;
    // Just the number of hits matters here; m_Hits is a reusable buffer that saves an allocation
    // each frame.
    const int hits = engine::Physics::RaycastNonAlloc(origin, -engine::math::kUp, m_Hits.data(), static_cast<int>(m_Hits.size()),
                                                      gameplay.RayMaxDistance, gameplay.m_GroundLayer, false);
    // Nothing solid under the centre (trigger areas do not hold a fighter up): it has stepped
    // off and falls loose.
    if (hits == 0) m_Behaviour->SetState(engine::BehaviourState::Unpinned);
}

// The m_IsDead test keeps a fighter that is already out from being knocked out again on each frame
// of its fall.
void Character::CheckFallOut() {
    // Blown off the edge, a fighter finds no ground again and could never get up, so its turn
    // would never come: falling below the arena ends its duel instead.
    if (m_IsDead || !m_DismemberedManager || !m_Behaviour || !m_Behaviour->Rig()) return;
    // The limit itself still counts as inside: with a limit of -5, hips at -5 return here, while
    // -5.1 goes on to the knock-out.
    if (m_Behaviour->Rig()->HipsCenter().y >= GameConfig::Instance()->GamePlay.FallOutHeight) return;
    m_DismemberedManager->KnockOut();
}

// Switches the weight straight between 1 and 0 with no blend; where the head looks is not decided
// here.
void Character::HeadLookAt() {
    if (!m_AnimatorController) return;
    const bool standing = !IsUnpinnedOrGettingUp() && !m_IsDead;
    m_AnimatorController->SetLayerWeight(AnimatorController::kHeadLayer, standing ? 1 : 0);
}

// Does nothing by default; derived fighters override it to react to contacts.
void Character::onCollide(const engine::Collision&, engine::Rigidbody*) {}

// Sets the flag and the visible signs of death; this method does not touch the rig or the health.
void Character::KillCharacter() {
    m_IsDead = true;
    TrajectoryManager::Instance()->HideTrajectory(m_LineRenderer);
    ChangeFace(kDeathFace);
}

// Also picks a new happy face, so colouring a fighter after KillCharacter would replace its death
// face.
void Character::ChangeColor(const engine::Color& i_Color) {
    for (engine::Material* m : m_BodyMaterials) m->SetBaseColor(i_Color);
    if (m_DismemberedManager) m_DismemberedManager->SetBloodColor(i_Color);
    ChangeFace(kHappyFace);
}

// Turns a face kind into a texture, picking at random where the config holds a list. An unknown
// kind or an empty list ends in an unset reference, which clears the face.
void Character::ChangeFace(int i_Type) {
    const auto& gameplay = GameConfig::Instance()->GamePlay;
    auto pick = [](const std::vector<engine::AssetRef>& i_Faces) {
        if (i_Faces.empty()) return engine::AssetRef{};
        // The upper bound has to be exclusive: with 3 faces the valid indexes are 0 to 2.
        return i_Faces[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i_Faces.size())))];
    };
    switch (i_Type) {
        case kHappyFace: ChangeFace(pick(gameplay.HappyFace)); break;
        case kSadFace: ChangeFace(pick(gameplay.SadFace)); break;
        case kDeathFace: ChangeFace(gameplay.DeathFace); break;
        default: ChangeFace(engine::AssetRef{}); break;
    }
}

// An unset reference puts texture 0 on the face instead of leaving the previous one showing. The
// name is recorded even when there are no face materials.
void Character::ChangeFace(const engine::AssetRef& i_Texture) {
    for (engine::Material* m : m_FaceMaterials) {
        if (i_Texture.IsSet())
            m->SetTexture(StaticString::BaseMap, i_Texture.name);
        else
            m->SetTexture(StaticString::BaseMap, engine::TextureId{0});
    }
    m_FaceTexture = i_Texture.name;
}

void Character::StartOutline() {
    if (m_Outline) m_Outline->StartOutline();
}

void Character::StopOutline() {
    if (m_Outline) m_Outline->StopOutline();
}

void Character::Celebrate() {
    if (m_AnimatorController) m_AnimatorController->CrossFade(StaticString::Dance, 0.05f);
}

// Places the weapon at the hand, or at the fighter's centre without a hand point, then parents it
// so it follows the hand, and finally resets it with this fighter as its owner.
void Character::SpawnThrowable(ePoolType i_Type) {
    if (m_AnimatorController) m_AnimatorController->SetLayerWeight(AnimatorController::kArmsLayer, 1);
    const engine::Vec3 at = m_ThrowableSpawn ? m_ThrowableSpawn->Position() : CharacterCenter()->Position();
    engine::SceneObject* object = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(i_Type, at);
    // Null covers both a pool that gave nothing and an object without the component; Throw then
    // returns at once.
    m_DummyThrowable = object ? object->GetComponent<Throwables>() : nullptr;
    if (!m_DummyThrowable) return;
    if (m_ThrowableSpawn) object->SetParent(&m_ThrowableSpawn->Object(), true);
    m_DummyThrowable->Reset(this);
}

// The position is corrected before release, so the flight starts from the adjusted point. Showing
// the knife setup afterwards hides a launcher while m_WeaponType stays as chosen.
void Character::Throw() {
    if (!m_DummyThrowable) return;
    KeepReleaseInFrontOfCover(*m_DummyThrowable);
    m_DummyThrowable->Throw();
    m_DummyThrowable->Push(m_PushDirection);
    SetupSpawnObject(eWeaponType::Knife);
}

void Character::KeepReleaseInFrontOfCover(Throwables& i_Weapon) {
    // The throwing hand swings back past the body: with the fighter's back to a wall, the weapon
    // (a blade reaching beyond the hand) would leave the hand touching the wall or on its far side
    // and strike it first. It leaves from a clearance in front of the wall's near face instead.
    engine::Transform& weapon = i_Weapon.GetTransform();
    const engine::Vec3 chest = CharacterCenter()->Position() + engine::math::kUp * kChestHeight;
    const engine::Vec3 toHand = weapon.Position() - chest;
    const float reach = glm::length(toHand);
    // A hand practically at the chest gives no direction, and the divisions by reach below would
    // break down.
    if (reach < 1e-4f) return;
    engine::RaycastHit hit;
    // The ray runs past the hand by the clearance, so a wall just beyond the hand counts too. With
    // reach 0.6 it is 0.95 long.
    if (!engine::Physics::Raycast(chest, toHand / reach, reach + kCoverClearance, Throwables::kShieldMask, hit, false)) return;
    // With reach 0.6, a wall at 0.8 keeps 0.45 of the line. A wall at 0.2 would give -0.15, which
    // is clamped to 0, the chest itself. The upper bound keeps the weapon from moving beyond the
    // hand.
    const float kept = std::clamp(hit.distance - kCoverClearance, 0.0f, reach);
    weapon.SetPosition(chest + toHand / reach * kept);
}

// Records the choice and shows its launcher, but takes nothing from the pool; SpawnThrowable does
// that.
void Character::SetupWeapon(eWeaponType i_Type) {
    m_WeaponType = i_Type;
    m_Throwable = VostraStaticFunctions::GetWeaponPoolTye(i_Type);
    SetupSpawnObject(i_Type);
}

// At most one launcher is visible; a type that is neither of the two hides both.
void Character::SetupSpawnObject(eWeaponType i_Type) {
    if (m_RPGContainer) m_RPGContainer->SetActive(i_Type == eWeaponType::RPG);
    if (m_HomingContainer) m_HomingContainer->SetActive(i_Type == eWeaponType::HomingMissle);
}

void Character::ShowTrajectory(const engine::Vec3& i_StartPos, const engine::Vec3& i_Velocity, engine::LineRenderer* i_Line) {
    TrajectoryManager::Instance()->ShowTrajectory(i_StartPos, i_Velocity, i_Line);
}
