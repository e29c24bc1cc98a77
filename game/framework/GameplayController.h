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

    eGameplayState CurrentGameState() const { return m_CurrentState; }
    eGameplayState PreviousGameState() const { return m_PreviousState; }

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

    eGameplayState m_CurrentState = eGameplayState::Waiting;
    eGameplayState m_PreviousState = eGameplayState::Waiting;
};
