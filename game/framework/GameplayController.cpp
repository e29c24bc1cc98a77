#include "framework/GameplayController.h"

#include "engine/scene/ComponentRegistry.h"
#include "combat/AI.h"
#include "combat/Player.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "screens/HUDManager.h"

void GameplayController::OnEnable() {
    CorvaneSDKSlim::GameManager::OnLevelLoaded.Subscribe(this, &GameplayController::OnLevelLoaded);
    CorvaneSDKSlim::GameManager::OnLevelStarted.Subscribe(this, &GameplayController::OnLevelStarted);
}

void GameplayController::OnDisable() {
    CorvaneSDKSlim::GameManager::OnLevelLoaded.Unsubscribe(this, &GameplayController::OnLevelLoaded);
    CorvaneSDKSlim::GameManager::OnLevelStarted.Unsubscribe(this, &GameplayController::OnLevelStarted);
}

void GameplayController::OnLevelLoaded() {
    // A request still pending from the last duel would open the weapon bar over the welcome
    // screen and hand someone an extra throw in the next one.
    CancelInvoke("SetNextTurn");
    CancelInvoke("ThrowOverdue");
    m_CurrentState = eGameplayState::Waiting;
    m_PreviousState = eGameplayState::Waiting;
    m_ThrowOverdue = false;
}

void GameplayController::OnLevelStarted() { SetGameState(eGameplayState::SelectingWeapon); }

void GameplayController::SetGameState(eGameplayState i_State) {
    m_PreviousState = m_CurrentState;
    m_CurrentState = i_State;
    const bool thrown = i_State == eGameplayState::Waiting &&
                        (m_PreviousState == eGameplayState::PlayerTurn || m_PreviousState == eGameplayState::AITurn);
    if (thrown) StartThrowTimer();
    if (i_State == eGameplayState::AITurn) {
        // An opponent that never throws (a weapon that cannot fly) loses its turn as a throw
        // that never lands does, so no duel waits on it for ever.
        StartOverdueTimer();
        SpawnAIWeapon();
        ShowPopText(kEnemyTurnText);
        OutlineTurn(false);
    } else if (i_State == eGameplayState::PlayerTurn) {
        ShowPopText(kPlayerTurnText);
        OutlineTurn(true);
    }
}

// After the player's throw the previous state is PlayerTurn, so the opponent gets AITurn; after
// the opponent's throw it is AITurn, so weapon selection opens again.
void GameplayController::SetNextTurn() {
    if (IsAnyCharacterDead()) return;
    CancelInvoke("ThrowOverdue");
    ++m_TurnNumber;
    if (m_PreviousState == eGameplayState::Waiting || m_PreviousState == eGameplayState::AITurn) {
        SetGameState(eGameplayState::SelectingWeapon);
        ShowWeaponSelection();
    } else {
        // The opponent's throw is picked before the state change, because entering AITurn at once
        // spawns its weapon.
        RandomThrow();
        SetGameState(eGameplayState::AITurn);
    }
}

void GameplayController::StartThrowTimer() {
    m_ThrowOverdue = false;
    StartOverdueTimer();
}

void GameplayController::StartOverdueTimer() {
    CancelInvoke("ThrowOverdue");
    Invoke("ThrowOverdue", kThrowTimeLimit, [this] { ThrowOverdue(); });
}

void GameplayController::ThrowOverdue() {
    if (m_CurrentState != eGameplayState::Waiting && m_CurrentState != eGameplayState::AITurn) return;
    ++m_OverdueThrows;
    m_ThrowOverdue = true;
    SetNextTurn();
}

void GameplayController::SetNextTurnDelay() {
    // The overdue throw's weapon finishing after all does not take the next side's turn away.
    if (m_ThrowOverdue) return;
    // Pending calls stack rather than replace: every request made while both fighters live
    // changes the turn.
    Invoke("SetNextTurn", kNextTurnDelay, [this] { SetNextTurn(); });
}

namespace {
Level* PlayedLevel() {
    return LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
}
}  // namespace

bool GameplayController::IsAnyCharacterDead() const {
    const Level* level = PlayedLevel();
    return level && level->IsAnyCharacterDead();
}

void GameplayController::SpawnAIWeapon() {
    if (Level* level = PlayedLevel()) level->SpawnAIWeapon();
}

void GameplayController::RandomThrow() {
    Level* level = PlayedLevel();
    if (AI* opponent = level ? level->AI() : nullptr) opponent->RandomThrow();
}

void GameplayController::OutlineTurn(bool i_PlayerTurn) {
    Level* level = PlayedLevel();
    if (!level) return;
    Character* on = i_PlayerTurn ? static_cast<Character*>(level->Player()) : static_cast<Character*>(level->AI());
    Character* off = i_PlayerTurn ? static_cast<Character*>(level->AI()) : static_cast<Character*>(level->Player());
    if (off) off->StopOutline();
    if (on) on->StartOutline();
}

void GameplayController::ShowWeaponSelection() {
    if (!HUDManager::IsInstanceNull()) HUDManager::Instance()->WeaponSelectionVisibility(true);
}

void GameplayController::ShowPopText(const char* i_Text) {
    if (HUDManager::IsInstanceNull()) return;
    HUDManager::Instance()->ChangePopText(i_Text);
    HUDManager::Instance()->PlayPopText();
}

ENGINE_REGISTER_COMPONENT(GameplayController)
