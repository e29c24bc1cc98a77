/*
 * Moves the game between its states and announces each move through static events. Start raises
 * LevelLoaded, StartGame leads to Playing, and GameOver picks between LevelFailed, which still
 * allows a continue, and LevelFailedNoContinue, which ends the attempt. LevelContinue returns to
 * Playing, while both resets go back to Idle and load again. Transitions set the state and
 * counters before they raise their event, so listeners read the new values.
 */
#include "framework/GameManagerBase.h"

#include "framework/GameManager.h"

#include "engine/input/Pointer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "framework/GameConfig.h"
#include "framework/Managers.h"
#include "framework/TweenIds.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteSettingsManager.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim::GameManagerV1 {
namespace {
// Null when there is no Managers instance, so callers test the result and the game runs on without
// analytics.
AnalyticsManager* Analytics() {
    if (Managers::IsInstanceNull()) return nullptr;
    return Managers::Instance()->Analytics;
}
}  // namespace

int GameManagerBase::MaxContinueAmount() const {
    return RemoteSettingsManager::Instance()->FirebaseRemoteConfig.MaxContinueAmount.Value();
}

void GameManagerBase::SetMaxContinueAmount(int i_Value) {
    RemoteSettingsManager::Instance()->FirebaseRemoteConfig.MaxContinueAmount.SetValue(i_Value);
}

void GameManagerBase::OnAwakeEvent() {
    Singleton<GameManager>::OnAwakeEvent();
    // Storing the size now keeps the first Update from reporting a screen change that never
    // happened.
    m_LastScreenWidth = engine::Pointer::ScreenWidth();
    m_LastScreenHeight = engine::Pointer::ScreenHeight();
    SetDefaultFPS();
    if (GameConfig* config = GameConfig::Instance()) config->Debug.InitOnGameManagerAwakeEvent();
    if (!StorageManager::IsInstanceNull()) {
        StorageManager::Instance()->SetGameOverSessionAttempts(0);
        StorageManager::Instance()->SetGameWonSessionAttempts(0);
    }
    GameState = eGameState::Idle;
    CurrContinueAmount = 0;
    KillAllTweensWithExclusionsList();
    engine::Time::SetTimeScale(1.0f);
}

void GameManagerBase::OnEnable() {
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Subscribe(this, &GameManagerBase::OnFirebaseRemotConfigUpdated);
}

void GameManagerBase::OnDisable() {
    // The event is static and outlives this object, so the subscription made in OnEnable has to be
    // dropped here.
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Unsubscribe(this, &GameManagerBase::OnFirebaseRemotConfigUpdated);
}

void GameManagerBase::Start() { LevelLoaded(); }

void GameManagerBase::Update() {
    const int w = engine::Pointer::ScreenWidth(), h = engine::Pointer::ScreenHeight();
    if (w != m_LastScreenWidth || h != m_LastScreenHeight) {
        m_LastScreenWidth = w;
        m_LastScreenHeight = h;
        OnScreenChanged.InvokeSafe(w, h);
    }
}

void GameManagerBase::OnFirebaseRemotConfigUpdated(bool) {}

void GameManagerBase::GameOver(bool i_ForceNoContinue) {
    // With a limit of 1, the first loss sees 0 used and goes to LevelFailed; LevelContinue raises
    // the count to 1, so the next loss is final. A limit of 0 makes the first loss final.
    if (CurrContinueAmount >= MaxContinueAmount() || i_ForceNoContinue) LevelFailedNoContinue();
    else LevelFailed();
}

void GameManagerBase::GameOverNoContinue() { GameOver(true); }

void GameManagerBase::ResetGame() {
    GameState = eGameState::Idle;
    CurrContinueAmount = 0;
    // Tweens are killed and the time scale restored before the event, so tweens that listeners
    // start in response survive, and a slowed or stopped clock does not carry over.
    KillAllTweensWithExclusionsList();
    engine::Time::SetTimeScale(1.0f);
    OnGameReset.InvokeSafe();
    LevelLoaded();
}

// Differs from ResetGame only in the event it raises, so listeners can tell a level restart from a
// full reset.
void GameManagerBase::ResetLevel() {
    GameState = eGameState::Idle;
    CurrContinueAmount = 0;
    KillAllTweensWithExclusionsList();
    engine::Time::SetTimeScale(1.0f);
    OnLevelReset.InvokeSafe();
    LevelLoaded();
}

void GameManagerBase::KillAllTweensWithExclusionsList() {
    engine::TweenEngine::Get().KillAll(false, TweenIds::SurvivalList());
}

void GameManagerBase::PauseGame() {
    // Only a playing game becomes Paused, but the event fires in any state, so listeners cannot
    // take it as proof that the state changed.
    if (GameState == eGameState::Playing) GameState = eGameState::Paused;
    OnGamePause.InvokeSafe();
}

void GameManagerBase::UnPauseGame() {
    // Restores Playing only from Paused; a finished or idle game keeps its state.
    if (GameState == eGameState::Paused) GameState = eGameState::Playing;
    OnGameUnPause.InvokeSafe();
}

void GameManagerBase::LevelLoaded() {
    if (AnalyticsManager* a = Analytics()) a->LevelLoaded();
    OnLevelLoaded.InvokeSafe();
}

void GameManagerBase::StartGame() { LevelStarted(); }

void GameManagerBase::LevelStarted() {
    GameState = eGameState::Playing;
    CurrContinueAmount = 0;
    if (AnalyticsManager* a = Analytics()) a->LevelStarted();
    OnLevelStarted.InvokeSafe();
}

void GameManagerBase::LevelCompleted() {
    GameState = eGameState::Finished;
    StorageManager* storage = StorageManager::Instance();
    storage->SetGameWonSessionAttempts(storage->GameWonSessionAttempts() + 1);
    if (AnalyticsManager* a = Analytics()) a->LevelCompleted();
    OnLevelCompleted.InvokeSafe();
}

void GameManagerBase::LevelContinue() {
    GameState = eGameState::Playing;
    // The count builds up over the continues of one attempt; LevelStarted and both resets clear
    // it.
    ++CurrContinueAmount;
    if (AnalyticsManager* a = Analytics()) a->LevelContinued();
    OnLevelContinue.InvokeSafe();
}

// Neither the session's loss count nor analytics is touched yet, because the player may still
// continue. LevelFailedNoContinue records the loss.
void GameManagerBase::LevelFailed() {
    GameState = eGameState::GamePreOver;
    OnLevelFailed.InvokeSafe();
}

void GameManagerBase::LevelFailedNoContinue() {
    GameState = eGameState::GameOver;
    StorageManager* storage = StorageManager::Instance();
    storage->SetGameOverSessionAttempts(storage->GameOverSessionAttempts() + 1);
    if (AnalyticsManager* a = Analytics()) a->LevelFailed();
    OnLevelFailedNoContinue.InvokeSafe();
}

// Gives the Simulate calls a level in progress: from any state but Playing, Paused included, it
// resets and starts afresh.
void GameManagerBase::EnsurePlaying() {
    if (GameState == eGameState::Playing) return;
    ResetGame();
    StartGame();
}

void GameManagerBase::SimulateLevelCompleted() {
    EnsurePlaying();
    LevelCompleted();
}

void GameManagerBase::SimulateLevelFailedWithRevive() {
    EnsurePlaying();
    // A limit of 0 would send GameOver to the final failure instead. The raised limit stays in
    // force after this call.
    if (MaxContinueAmount() == 0) SetMaxContinueAmount(1);
    CurrContinueAmount = 0;
    GameOver(false);
}

void GameManagerBase::SimulateLevelFailed() {
    EnsurePlaying();
    GameOver(true);
}

void GameManagerBase::SimulatePrevLevel() {
    StorageManager* storage = StorageManager::Instance();
    // Stops at the start level: with DefaultStartlevel 1 and level 1, max(1, 0) stays 1.
    storage->SetCurrentLevel(std::max(storage->DefaultStartlevel, storage->CurrentLevel() - 1));
    ResetGame();
}

void GameManagerBase::SimulateNextLevel() {
    StorageManager* storage = StorageManager::Instance();
    storage->SetCurrentLevel(storage->CurrentLevel() + 1);
    ResetGame();
}

void GameManagerBase::SimulateResetLevel() {
    EnsurePlaying();
    ResetLevel();
}

void GameManagerBase::SimulateResetGame() { ResetGame(); }

void GameManagerBase::SetDefaultFPS() { engine::Time::SetTargetFrameRate(60); }

}  // namespace CorvaneSDKSlim::GameManagerV1
