/*
 * Runs the opponent's side of a duel, from choosing weapons to the throw that ends its turn.
 * Showing the fighter builds its weapon list, and Willing asks for the next weapon, which Update
 * takes once the game state is AITurn. Update then winds up, aiming along LaunchVelocity, until
 * the configured time is reached, throws and sets the state to Waiting. RandomThrow settles exact
 * or random once and LaunchVelocity just reads that choice, so it has to run before the wind-up it
 * is meant for.
 */
#include "combat/AI.h"

#include "aiming/TrajectoryManager.h"
#include "aiming/VostraStaticFunctions.h"
#include "aiming/CameraManager.h"
#include "combat/AnimatorController.h"
#include "combat/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "economy/ShopManager.h"
#include "economy/eItemUnlockMethod.h"
#include "framework/GameConfig.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "framework/PoolManager.h"
#include "services/StorageManager.h"
#include "weapons/Throwables.h"

ENGINE_REGISTER_COMPONENT(AI)

namespace {
using CorvaneSDKSlim::GameConfig;

int OpponentLevel() { return CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel(); }

// Odds of the exact shot on the first levels.
constexpr float kBeginnerCorrectShotChance = 0.15f;
// Inclusive: level 3 still uses the beginner odds and ranges, level 4 the configured ones.
constexpr int kLastBeginnerLevel = 3;
// The list holds at most this many weapons.
constexpr size_t kMaxWeapons = 8;
}  // namespace

void AI::Reflect(engine::Reflector& r) { Character::Reflect(r); }

void AI::SetCorrectShotAngles(float i_Force, float i_Angle) {
    m_CorrectForce = i_Force;
    m_CorrectAngle = i_Angle;
}

// Sets a flag only, so it may be called before the turn starts; the request waits until Update
// reaches it.
void AI::Willing() { m_WillingToSpawn = true; }

void AI::OnDisable() {
    // Back to the pool mid-turn: the next attempt starts its wind-up from nothing.
    m_Timer = 0;
    // A request left standing would make the next attempt take a weapon nobody asked for.
    m_WillingToSpawn = false;
    Character::OnDisable();
}

void AI::AIVisibility(bool i_Visible) {
    GetSceneObject().SetActive(i_Visible);
    if (!i_Visible) return;
    CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::SmokePuff,
                                                     CharacterCenter()->Position() + engine::math::kUp);
    // Rebuilt at every showing, so level changes and new unlocks count from then on.
    SetWeaponList();
}

void AI::SetWeaponList() {
    m_PresentWeaponList.clear();
    const std::vector<ItemData>& catalogue = ShopManager::Instance()->GetItems(eItemType::Weapon);
    m_ShopWeapons.clear();
    for (const ItemData& item : catalogue) m_ShopWeapons.push_back(&item);
    // Only the pointers are shuffled, so the catalogue keeps its order. As the cap applies
    // afterwards, more than eight qualifying weapons give a random eight.
    VostraStaticFunctions::Shuffle2(m_ShopWeapons);
    const int level = OpponentLevel();
    for (const ItemData* item : m_ShopWeapons) {
        if (m_PresentWeaponList.size() >= kMaxWeapons) break;
        const eWeaponType type = item->m_WeaponType;
        // Launchers and the holy grenade are the player's alone.
        if (type == eWeaponType::RPG || type == eWeaponType::HomingMissle || type == eWeaponType::HolyGrenade) continue;
        if (type == eWeaponType::Grenade && level == 1) continue;
        if (item->UnlockMethod != eItemUnlockMethod::Unlocked) continue;
        // The level must be above RequiredLevel: a weapon requiring 2 first appears at level 3.
        if (level >= item->RequiredLevel + 1) m_PresentWeaponList.push_back(type);
    }
}

// The requested type is ignored. The front entry is taken and moved to the back, so A, B, C yields
// A and becomes B, C, A, and every entry has its turn before one comes round again.
void AI::SetupWeapon(eWeaponType) {
    if (m_PresentWeaponList.empty()) {
        // No shop weapon qualifies for this level: nothing to take.
        engine::log::Warn("the opponent has no weapon for level {}", OpponentLevel());
        // Makes SpawnThrowable return early, so nothing is spawned for a choice that was not made.
        m_WeaponChosen = false;
        return;
    }
    const eWeaponType next = m_PresentWeaponList.front();
    m_PresentWeaponList.erase(m_PresentWeaponList.begin());
    m_PresentWeaponList.push_back(next);
    m_WeaponChosen = true;
    Character::SetupWeapon(next);
    if (m_AnimatorController) m_AnimatorController->SetIntegerAnimParameter(next == eWeaponType::RPG ? 1 : 0);
}

void AI::SpawnThrowable(ePoolType i_Type) {
    if (!m_WeaponChosen) return;
    Character::SpawnThrowable(i_Type);
    // The opponent's weapons strike only the player.
    if (m_DummyThrowable) m_DummyThrowable->AssignTag("BodyPart");
}

// An exact shot makes one random call and a random shot three. Changing their number or order
// shifts later results of a seeded run.
void AI::RandomThrow() {
    const auto& ai = GameConfig::Instance()->GamePlay.AiParameters;
    const float r = engine::Random::Value();
    engine::Vec2 angles, forces;
    if (OpponentLevel() > kLastBeginnerLevel) {
        m_CorrectShot = r <= ai.CorrectShotProbability;
        angles = ai.PossibleAngleChecks;
        forces = ai.PossibleForceValueChecks;
    } else {
        m_CorrectShot = r < kBeginnerCorrectShotChance;
        angles = ai.BeginnerAngles;
        forces = ai.BeginnerForce;
    }
    if (m_CorrectShot) return;
    const float angle = engine::Random::Range(angles.x, angles.y);
    m_RandomForce = engine::Random::Range(forces.x, forces.y);
    m_RandomDir = VostraStaticFunctions::AngleToVector3(angle);
}

engine::Vec3 AI::LaunchVelocity() const {
    if (m_CorrectShot) return VostraStaticFunctions::AngleToVector3(m_CorrectAngle) * m_CorrectForce;
    return m_RandomDir * m_RandomForce;
}

void AI::Update() {
    // Runs before the early returns because the rig needs its balance and get-up handling when
    // knocked down and outside the turn too.
    CharacterUpdate();
    if (m_IsDead || IsUnpinnedOrGettingUp()) {
        // Knocked down: the wind-up waits, keeping the time already spent.
        TrajectoryManager::Instance()->HideTrajectory(m_LineRenderer);
        return;
    }
    if (GameplayController::Instance()->CurrentGameState() != eGameplayState::AITurn) return;
    if (m_WillingToSpawn) {
        WeaponSetup(m_WeaponType);
        m_WillingToSpawn = false;
    }
    // Also the usual state after a throw, which clears the pointer; no wind-up time builds up
    // without a weapon.
    if (!m_DummyThrowable) return;
    m_Timer += engine::Time::DeltaTime();
    // The base class throws with this same field, so the weapon leaves along the line last shown.
    m_PushDirection = LaunchVelocity();
    ShowTrajectory(m_DummyThrowable->ThrowableCenter()->Position(), m_PushDirection, m_LineRenderer);
    if (m_AnimatorController) m_AnimatorController->SetLookPositon(m_PushDirection);
    // With the default of 4 seconds, the throw comes on the first frame that brings the timer to 4
    // or more.
    if (m_Timer < GameConfig::Instance()->GamePlay.AiParameters.ThrowDuration) return;
    if (m_AnimatorController) {
        m_AnimatorController->SetLookPositon(engine::Vec3(0));
        m_AnimatorController->PlayThrow();
    }
    TrajectoryManager::Instance()->HideTrajectory(m_LineRenderer);
    m_Timer = 0;
    Throw();
    StopOutline();
    // Leaving AITurn makes the state check above stop the following frames, so one turn gives one
    // throw.
    GameplayController::Instance()->SetGameState(eGameplayState::Waiting);
}

void AI::Throw() {
    // A local copy lets the spin be added after the base throw, whatever that does to the member.
    Throwables* weapon = m_DummyThrowable;
    Character::Throw();
    // The opponent's throws spin about world left, the opposite of the player's.
    if (weapon) weapon->AddTorque(-engine::math::kRight);
    // Otherwise Update would go on treating the flying weapon as held.
    m_DummyThrowable = nullptr;
}

void AI::KillCharacter() {
    Character::KillCharacter();
    // The base call decides whether the fighter really died; without that there is no celebration
    // or win camera.
    if (!m_IsDead) return;
    Level* level = LevelManager::Instance()->CurrentLevelStructure();
    Player* player = level ? level->Player() : nullptr;
    if (!player) return;
    player->Celebrate();
    CameraManager::Instance()->SetLevelWinCamTarget(player->CharacterCenter());
    CameraManager::Instance()->ChangeToLevelWinCam();
}
