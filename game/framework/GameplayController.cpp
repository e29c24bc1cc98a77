#include "framework/GameplayController.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/GameManager.h"

void GameplayController::OnEnable() {
    CorvaneSDKSlim::GameManager::OnLevelLoaded.Subscribe(this, &GameplayController::OnLevelLoaded);
    CorvaneSDKSlim::GameManager::OnLevelStarted.Subscribe(this, &GameplayController::OnLevelStarted);
}

void GameplayController::OnDisable() {
    CorvaneSDKSlim::GameManager::OnLevelLoaded.Unsubscribe(this, &GameplayController::OnLevelLoaded);
    CorvaneSDKSlim::GameManager::OnLevelStarted.Unsubscribe(this, &GameplayController::OnLevelStarted);
}

void GameplayController::OnLevelLoaded() {
    m_CurrentState = eGameplayState::Waiting;
    m_PreviousState = eGameplayState::Waiting;
}

void GameplayController::OnLevelStarted() { SetGameState(eGameplayState::SelectingWeapon); }

void GameplayController::SetGameState(eGameplayState i_State) {
    m_PreviousState = m_CurrentState;
    m_CurrentState = i_State;
    if (i_State == eGameplayState::AITurn) {
        SpawnAIWeapon();
        ShowPopText(kEnemyTurnText);
        OutlineTurn(false);
    } else if (i_State == eGameplayState::PlayerTurn) {
        ShowPopText(kPlayerTurnText);
        OutlineTurn(true);
    }
}

void GameplayController::SetNextTurn() {
    if (IsAnyCharacterDead()) return;
    if (m_PreviousState == eGameplayState::Waiting || m_PreviousState == eGameplayState::AITurn) {
        SetGameState(eGameplayState::SelectingWeapon);
        ShowWeaponSelection();
    } else {
        RandomThrow();
        SetGameState(eGameplayState::AITurn);
    }
}

void GameplayController::SetNextTurnDelay() {
    // Pending calls stack rather than replace: every request made while both fighters live
    // changes the turn.
    Invoke("SetNextTurn", kNextTurnDelay, [this] { SetNextTurn(); });
}

// The arena, opponent and HUD operations these forward to are not linked in yet; until they
// are, the controller runs its turn cycle alone.
bool GameplayController::IsAnyCharacterDead() const { return false; }
void GameplayController::SpawnAIWeapon() {}
void GameplayController::RandomThrow() {}
void GameplayController::ShowWeaponSelection() {}
void GameplayController::ShowPopText(const char*) {}
void GameplayController::OutlineTurn(bool) {}

ENGINE_REGISTER_COMPONENT(GameplayController)
