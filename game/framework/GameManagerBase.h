/*
 * Declares the transitions as virtual methods, so the derived GameManager can add to them, and the
 * events as static members, so subscribing needs no instance. Subscriptions therefore outlast any
 * one manager, and a listener has to unsubscribe before it is destroyed.
 */
#pragma once
// The game state machine: knows whether a level is idle, played, paused or over, counts continues
// and is the only source of the level events every other manager reacts to.
#include "engine/core/Event.h"
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"
#include "framework/eGameState.h"

namespace CorvaneSDKSlim {
class GameManager;

namespace GameManagerV1 {

// The singleton is typed on the derived GameManager, so Instance() gives callers the overrides.
// That class is only forward-declared here, and the source file includes its header.
class GameManagerBase : public Singleton<GameManager> {
    EXECUTION_ORDER(eExecutionOrder::GameManager)
public:
    eGameState GameState = eGameState::Idle;
    // Continues used in the current attempt, compared with MaxContinueAmount() in GameOver.
    int CurrContinueAmount = 0;

    // Game events.
    static inline engine::Event<> OnGameReset;
    static inline engine::Event<> OnGamePause;
    static inline engine::Event<> OnGameUnPause;
    static inline engine::Event<> OnLevelReset;
    // Level events.
    static inline engine::Event<> OnLevelContinue;
    static inline engine::Event<> OnLevelStarted;
    static inline engine::Event<> OnLevelCompleted;
    static inline engine::Event<> OnLevelLoaded;
    // Raised in GamePreOver, while a continue is still possible; the next event marks the final
    // loss.
    static inline engine::Event<> OnLevelFailed;
    static inline engine::Event<> OnLevelFailedNoContinue;
    // Raised from Update when either dimension differs from the last one seen.
    static inline engine::Event<int, int> OnScreenChanged;  // i_Width, i_Height

    // Remote value "MaxContinueAmount".
    int MaxContinueAmount() const;
    void SetMaxContinueAmount(int i_Value);

    virtual void OnFirebaseRemotConfigUpdated(bool i_IsUpdated);
    virtual void GameOver(bool i_ForceNoContinue);
    virtual void GameOverNoContinue();
    virtual void ResetGame();
    virtual void ResetLevel();
    virtual void KillAllTweensWithExclusionsList();
    virtual void PauseGame();
    virtual void UnPauseGame();
    virtual void LevelLoaded();
    virtual void StartGame();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    virtual void LevelContinue();
    virtual void LevelFailed();
    virtual void LevelFailedNoContinue();
    virtual void SimulateLevelCompleted();
    virtual void SimulateLevelFailedWithRevive();
    virtual void SimulateLevelFailed();
    virtual void SimulatePrevLevel();
    virtual void SimulateNextLevel();
    virtual void SimulateResetLevel();
    virtual void SimulateResetGame();

    // These two raise the event alone: state, counters, analytics and result screens stay as they
    // are.
    void RaiseOnLevelCompleted() { OnLevelCompleted.InvokeSafe(); }
    void RaiseOnLevelContinue() { OnLevelContinue.InvokeSafe(); }
    static void SetDefaultFPS();

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    int m_LastScreenWidth = 0;
    int m_LastScreenHeight = 0;

private:
    // Resets and starts a level unless one is already in Playing.
    void EnsurePlaying();
};

}  // namespace GameManagerV1
}  // namespace CorvaneSDKSlim
