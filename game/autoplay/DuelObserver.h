#pragma once
// Watches a running game from the outside, once per frame at its end, and turns what it sees into
// duel results: when a duel starts and is decided, each throw with its weapon and thrower, the
// health each throw took from either fighter until the next throw, and the end of every turn.
// It only reads the game, so it runs the same whether a bot, a person or a replay plays.
// A decided duel is settled when the game resets after it (its result screen closed): then its
// coin balance, its result screen and the coins credited and spent on the way are known.
#include <functional>
#include <string>
#include <vector>

#include "autoplay/DuelResult.h"
#include "framework/eGameplayState.h"

class Character;

class DuelObserver {
public:
    // A turn ended (the turn moved on, or the duel was decided): i_Turn counts from 1 over the
    // whole run, i_Level is the stored level it was played on.
    std::function<void(int i_Turn, int i_Level)> OnTurnEnded;
    std::function<void(const DuelResult&)> OnDuelDecided;

    DuelObserver();
    ~DuelObserver();
    DuelObserver(const DuelObserver&) = delete;
    DuelObserver& operator=(const DuelObserver&) = delete;

    void Poll();
    // Ends the running duel without a winner (it ran past its time bound).
    void CutOff();

    bool InDuel() const { return m_InDuel; }
    // Game seconds since the running duel started, and since its last turn change.
    double DuelSeconds() const;
    double TurnSeconds() const;
    int TurnsEnded() const { return m_TurnsEnded; }
    const std::vector<DuelResult>& Results() const { return m_Results; }
    // Results whose result screen has closed (the first this many of Results()).
    size_t SettledCount() const { return m_Settled; }

private:
    struct OpenThrow {
        bool Active = false;
        bool ByPlayer = false;
        eWeaponType Weapon = eWeaponType::Knife;
        double Start = 0;
        float TargetHealth = 0;
        float OwnHealth = 0;
        // The turn it was thrown in has ended; its damage is still counted until the next throw,
        // so clouds and fire it left that hurt during the other side's wind-up count for it.
        bool TurnEnded = false;
    };

    void BeginDuel();
    void NoteThrow(bool i_ByPlayer);
    void CloseThrow();
    void EndThrowTurn();
    void EndTurn();
    void Decide(DuelResult::eWinner i_Winner, bool i_TimedOut);
    void WatchResultScreen();
    void Settle();
    void OnCoinsChanged(int i_EarnAmount);
    const Character* Fighter(bool i_Player) const;
    float Health(bool i_Player) const;

    bool m_InDuel = false;
    // The level's verdict, raised by the game state machine during the frame; the duel is closed
    // at the frame's end even when the same frame already reset the game.
    bool m_VerdictPending = false;
    DuelResult::eWinner m_Verdict = DuelResult::eWinner::None;
    DuelResult m_Current;
    double m_DuelStart = 0;
    double m_TurnStart = 0;
    OpenThrow m_Throw;
    eGameplayState m_LastState = eGameplayState::Waiting;
    int m_LastTurnNumber = -1;
    int m_TurnsEnded = 0;
    std::vector<DuelResult> m_Results;
    size_t m_Settled = 0;
    std::string m_ResultScreen;
    int m_CoinsEarned = 0;
    int m_CoinsSpent = 0;
    int m_LegacyCoins = 0;
};
