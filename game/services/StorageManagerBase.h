#pragma once
// The owner of the preference keys the service layer and the game share: progress, coins,
// settings, rewarded videos watched. Every property read goes to the store with the key's
// default and every write goes to the store at once. It also keeps the counters of the current
// run (level in memory, fails and wins since launch).
#include <string>

#include "economy/eCollectableType.h"
#include "engine/core/Event.h"
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"

namespace CorvaneSDKSlim {

class StorageManager;

class StorageManagerBase : public Singleton<StorageManager> {
    EXECUTION_ORDER(eExecutionOrder::StorageManager)
public:
    // i_CoinsAmount
    using CoinsAmountChangedEvent = engine::Event<int>;
    // i_CollectableType, i_EarnAmount (the signed change), i_ResultAmount (the new balance)
    using CollectableAmountChangedEvent = engine::Event<eCollectableType, int, int>;

    // Raised when the balance of the plain-coins mode is written.
    static inline CoinsAmountChangedEvent OnCoinsAmountChanged;
    // Raised on every collectable write.
    static inline CollectableAmountChangedEvent OnCollectableAmountChanged;

    // The level a new player starts on, and the floor of the debug step back one level.
    int DefaultStartlevel = 1;

    void Reflect(engine::Reflector& r) override;

    // --- persistent ---
    int GameLaunchCount() const;
    void SetGameLaunchCount(int i_Value);
    bool IsFirstLaunch() const { return GameLaunchCount() < 2; }
    bool IsGDPRConsentGiven() const;
    void SetIsGDPRConsentGiven(bool i_Value);
    int CurrentLevelAttempts() const;
    int TotalAttempts() const;
    int TotalGameWins() const;
    int HighScore() const;
    int HighScoreLevel() const;
    // The Coin collectable when the HUD section's IsUseCollectables is on, else "CoinsAmount".
    int CoinsAmount() const;
    void SetCoinsAmount(int i_Value);
    bool IsSFXMuted() const;
    void SetIsSFXMuted(bool i_Value);
    bool IsMusicMuted() const;
    void SetIsMusicMuted(bool i_Value);
    bool IsVibrationOn() const;
    void SetIsVibrationOn(bool i_Value);
    int TotalVideosWatched() const;
    void SetTotalVideosWatched(int i_Value);

    // --- collectables ---
    // The stored balance; absent: the type's InitialValue in the HUD section, -1 without an entry.
    int GetCollectable(eCollectableType i_CollectableType) const;
    // Stores the balance unclamped and raises OnCollectableAmountChanged with the signed change.
    virtual void SetCollectable(eCollectableType i_CollectableType, int i_Amount);
    // Neither checks that the balance suffices: callers check affordability first.
    void AddCollectable(eCollectableType i_CollectableType, int i_AddAmount);
    void SubtractCollectable(eCollectableType i_CollectableType, int i_SubtractAmount);

    // --- this run ---
    virtual int CurrentLevel() const;
    // A different level resets CurrentLevelAttempts; a level above HighScoreLevel raises it.
    virtual void SetCurrentLevel(int i_Value);
    int CurrentScore() const { return m_CurrentScore; }
    void SetCurrentScore(int i_Value);
    int GameOverSessionAttempts() const { return m_GameOverSessionAttempts; }
    // A greater value counts one more failed level (current and lifetime); a smaller or equal
    // one (the reset at start-up) only stores.
    void SetGameOverSessionAttempts(int i_Value);
    int GameWonSessionAttempts() const { return m_GameWonSessionAttempts; }
    void SetGameWonSessionAttempts(int i_Value);
    bool IsFirstAttempt() const { return m_IsFirstAttempt; }

    // --- maintenance (debug tools) ---
    void ClearPlayerPrefs();
    void OpenPersistentPath();

    // The preference key of a collectable type: its name.
    static std::string CollectableKey(eCollectableType i_CollectableType);

protected:
    void OnAwakeEvent() override;

    void SetCurrentLevelAttempts(int i_Value);
    void SetHighScoreLevel(int i_Value);

    int m_CurrentLevel = 0;
    int m_CurrentScore = 0;
    int m_GameOverSessionAttempts = 0;
    int m_GameWonSessionAttempts = 0;
    bool m_IsFirstAttempt = true;

private:
    void SetTotalAttempts(int i_Value);
    void SetTotalGameWins(int i_Value);
    void SetHighScore(int i_Value);
};

}  // namespace CorvaneSDKSlim
