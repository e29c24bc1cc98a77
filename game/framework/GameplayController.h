#pragma once
// Whose turn it is. Weapons ask for the next turn when they have done their action; the turn then
// passes to the side that did not throw last, unless a fighter is dead and the level is deciding
// the duel. The previous state records who threw last.
#include "framework/Singleton.h"
#include "framework/eGameplayState.h"

class GameplayController : public CorvaneSDKSlim::Singleton<GameplayController> {
    ENGINE_COMPONENT(GameplayController)
public:
    static constexpr float kNextTurnDelay = 0.3f;  // scaled game time
    static constexpr const char* kPlayerTurnText = "PLAYER TURN";
    static constexpr const char* kEnemyTurnText = "ENEMY TURN";
    // Longest a thrown weapon may keep the turn (scaled game time). A weapon that has not asked
    // for the next turn by then has lost track of itself; the turn moves on without it, so no
    // duel can hang whatever a weapon touches or misses.
    static constexpr float kThrowTimeLimit = 20.0f;

    eGameplayState CurrentGameState() const { return m_CurrentState; }
    eGameplayState PreviousGameState() const { return m_PreviousState; }
    // Turn changes since the program started: one per SetNextTurn that handed the turn over.
    int TurnNumber() const { return m_TurnNumber; }
    // Throws whose weapon never asked for the next turn, so the time limit moved it on.
    int OverdueThrows() const { return m_OverdueThrows; }

    void SetGameState(eGameplayState i_State);
    // Hands the turn to the side that did not throw last.
    void SetNextTurn();
    // SetNextTurn after kNextTurnDelay of scaled time, so slow motion stretches it.
    void SetNextTurnDelay();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The calls into the arena, the opponent and the HUD.
    virtual bool IsAnyCharacterDead() const;
    virtual void SpawnAIWeapon();
    virtual void RandomThrow();
    virtual void ShowWeaponSelection();
    virtual void ShowPopText(const char* i_Text);
    virtual void OutlineTurn(bool i_PlayerTurn);

private:
    void OnLevelLoaded();
    void OnLevelStarted();
    void StartThrowTimer();
    // The time limit of a throw in flight, or of the opponent's turn before it throws.
    void StartOverdueTimer();
    void ThrowOverdue();

    eGameplayState m_CurrentState = eGameplayState::Waiting;
    eGameplayState m_PreviousState = eGameplayState::Waiting;
    int m_TurnNumber = 0;
    int m_OverdueThrows = 0;
    // The throw the time limit moved on from: its weapon's late request is not a new turn.
    bool m_ThrowOverdue = false;
};
