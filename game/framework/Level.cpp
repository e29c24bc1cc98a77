/*
 * Runs one duel inside an arena. Awake finds the two spawn points, SpawnCharacters then takes the
 * fighters from their pools, and the turn and weapon calls are passed on to them. While enabled,
 * the arena listens for deaths; the first one that settles the duel sets m_CompletionCalled and
 * schedules a single report to the game manager.
 */
#include "framework/Level.h"

#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismembermentManager.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/Managers.h"
#include "framework/PoolManager.h"
#include "services/HapticManager.h"

ENGINE_REGISTER_COMPONENT(Level)

void Level::Awake() { SetRefs(); }

// A spawn point that is not found stays null. SpawnCharacters then spawns nobody, and
// PlayerPositon falls back to the arena's own position.
void Level::SetRefs() {
    engine::SceneObject& o = GetSceneObject();
    engine::SceneObject* playerPos = o.FindDeep(kPlayerPosName);
    engine::SceneObject* aiPos = o.FindDeep(kAIPosName);
    m_PlayerPos = playerPos ? &playerPos->GetTransform() : nullptr;
    m_AIPos = aiPos ? &aiPos->GetTransform() : nullptr;
}

void Level::OnEnable() { DismembermentManager::onCharacterDeath.Subscribe(this, &Level::CharacterDeath); }

void Level::OnDisable() { DismembermentManager::onCharacterDeath.Unsubscribe(this, &Level::CharacterDeath); }

void Level::SpawnCharacters() {
    auto* pools = CorvaneSDKSlim::PoolManager::Instance();
    // With the pools or either spawn point absent, nothing is spawned and onPlayerSpawned is not
    // raised.
    if (!pools || !m_PlayerPos || !m_AIPos) return;
    engine::SceneObject* player = pools->Dequeue(ePoolType::Player, m_PlayerPos->Position());
    m_Player = player ? player->GetComponent<::Player>() : nullptr;
    if (m_Player) {
        m_Player->ChangeColor(engine::Color{0, 0, 0, 0});
        m_Player->CharacterReset(m_PlayerPos->Position(), m_PlayerPos->Rotation());
    }
    engine::SceneObject* ai = pools->Dequeue(ePoolType::AI, m_AIPos->Position());
    m_AI = ai ? ai->GetComponent<::AI>() : nullptr;
    if (m_AI) {
        m_AI->CharacterReset(m_AIPos->Position(), m_AIPos->Rotation());
        // The shot belongs to the arena, so it is given again at each spawn; the defaults are
        // force 7 and angle 130.
        m_AI->SetCorrectShotAngles(m_Force, m_Angle);
        // Match-making shows it once an opponent is "found".
        m_AI->AIVisibility(false);
    }
    // Raised even when the pool gave no player, so listeners can receive null.
    onPlayerSpawned.InvokeSafe(m_Player);
}

void Level::SetAIVisibility() {
    if (m_AI) m_AI->AIVisibility(true);
}

void Level::SetAllPlayersActive() {
    if (m_Player) m_Player->SetPupperActive();
    if (m_AI) m_AI->SetPupperActive();
}

void Level::SpawnPlayerWeapon(eWeaponType i_WeaponType) {
    if (m_Player) m_Player->WeaponSetup(i_WeaponType);
}

void Level::SpawnAIWeapon() {
    if (m_AI) m_AI->Willing();
}

// A fighter that was not spawned counts as neither unpinned nor dead in these queries.
bool Level::IsAnyCharacterUnPinned() const {
    return (m_Player && m_Player->IsUnpinnedOrGettingUp()) || (m_AI && m_AI->IsUnpinnedOrGettingUp());
}

bool Level::IsAnyCharacterDead() const {
    return (m_Player && m_Player->IsPlayerDead()) || (m_AI && m_AI->IsPlayerDead());
}

bool Level::IsBothCharacterDead() const { return m_Player && m_AI && m_Player->IsPlayerDead() && m_AI->IsPlayerDead(); }

engine::Vec3 Level::PlayerPositon() const { return m_PlayerPos ? m_PlayerPos->Position() : GetTransform().Position(); }

void Level::CharacterDeath(::Character* i_Character) {
    // Nothing in this class resets the flag, so one Level decides one duel. Later deaths leave
    // here before the haptic plays.
    if (m_CompletionCalled) return;
    auto* managers = CorvaneSDKSlim::Managers::Instance();
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    if (managers && managers->HapticManager && config)
        managers->HapticManager->Haptic(config->GamePlay.CharacterDeath, false, true);
    // Tested before looking at who died: if the player's death is reported while the opponent is
    // dead too, the branches below would call it a loss.
    if (IsBothCharacterDead()) {
        // One blast that takes both counts for the player.
        Invoke("GameWin", kResultDelay, [this] { GameWin(); });
        m_CompletionCalled = true;
        return;
    }
    // The null test matters because a null character would equal an m_AI that was never spawned.
    if (i_Character && i_Character == m_AI) {
        Invoke("GameWin", kResultDelay, [this] { GameWin(); });
        m_CompletionCalled = true;
    } else if (i_Character && i_Character == m_Player) {
        Invoke("GameLoss", kResultDelay, [this] { GameLoss(); });
        m_CompletionCalled = true;
    }
}

void Level::GameWin() {
    // The manager is looked up when the delay ends, and without one the win is not reported.
    if (auto* game = CorvaneSDKSlim::GameManager::Instance()) game->LevelCompleted();
}

void Level::GameLoss() {
    // A lost duel never offers a continue.
    if (auto* game = CorvaneSDKSlim::GameManager::Instance()) game->GameOver(true);
}

void Level::Reflect(engine::Reflector& r) {
    r("m_Force", m_Force);
    r("m_Angle", m_Angle);
    r("ExplosiveLevel", ExplosiveLevel);
    r("IsLevelWeaponManual", IsLevelWeaponManual);
    r("LevelWeapons", LevelWeapons);
}
