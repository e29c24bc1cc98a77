#pragma once
// One arena: ground, platforms, obstacles and the two spawn points "Player Pos" and "AI Pos".
// It spawns both fighters for an attempt, carries the opponent's exact shot for this arena and
// decides the duel on the first death, reporting a win or a loss 0.9 s (game time) later.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/LevelWeapons.h"
#include "weapons/eWeaponType.h"

class Character;
class Player;
class AI;

class Level : public engine::Component {
    ENGINE_COMPONENT(Level)
public:
    static constexpr const char* kPlayerPosName = "Player Pos";
    static constexpr const char* kAIPosName = "AI Pos";
    // Scaled game time between the deciding death and the report to the game state machine.
    static constexpr float kResultDelay = 0.9f;

    // Raised with the spawned player at the end of SpawnCharacters.
    static inline engine::Event<::Player*> onPlayerSpawned;

    // Editor data the running game does not read.
    bool ExplosiveLevel = false;
    bool IsLevelWeaponManual = false;
    std::vector<::LevelWeapons> LevelWeapons;

    // Takes both fighters from their pools and places them on the spawn points.
    void SpawnCharacters();
    // Shows the opponent (match-making found it).
    void SetAIVisibility();
    // Wakes both ragdoll rigs (the duel starts).
    void SetAllPlayersActive();
    void SpawnPlayerWeapon(eWeaponType i_WeaponType);
    void SpawnAIWeapon();

    bool IsAnyCharacterUnPinned() const;
    bool IsAnyCharacterDead() const;
    bool IsBothCharacterDead() const;

    ::Player* Player() const { return m_Player; }
    ::AI* AI() const { return m_AI; }
    engine::Vec3 PlayerPositon() const;
    engine::Transform* PlayerPosTransform() const { return m_PlayerPos; }
    engine::Transform* AIPosTransform() const { return m_AIPos; }
    bool IsCompletionCalled() const { return m_CompletionCalled; }

    // Listens to the dismemberment managers' death event while the arena is enabled.
    void CharacterDeath(::Character* i_Character);

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void SetRefs();

private:
    void GameWin();
    void GameLoss();

    engine::Transform* m_PlayerPos = nullptr;
    engine::Transform* m_AIPos = nullptr;
    float m_Force = 7;
    float m_Angle = 130;
    ::Player* m_Player = nullptr;
    ::AI* m_AI = nullptr;
    bool m_CompletionCalled = false;
};
