#pragma once
// Keeps a reward that is still flying durable, so a quit or a crash mid-flight neither loses nor
// doubles coins. Before the icons start, the whole amount is written as pending; every landing
// first notes the share it is about to credit, then writes the balance, then takes the share off
// the pending amount. Start-up settles whatever a previous run left pending.
//
// Record under "PendingReward_" + balance key, as "R B V": R coins not yet credited (a landing's
// share included until it is in), B the balance last seen, V the share of a landing in progress
// on top of B (0 when none). After a crash:
//   V > 0: the landing may or may not have reached the balance; B + R is the answer.
//   V = 0: every write but the last sync is in; the stored balance + R is the answer.
// Other writes of the balance (purchases) keep B current through the storage events.
#include <string>
#include <string_view>

#include "economy/eCollectableType.h"

class RewardLedger {
public:
    // Where a reward goes: a collectable, or the coin property of the older coin system (which
    // is the Coin collectable when collectables are in use).
    struct Account {
        bool Legacy = false;
        eCollectableType Type = eCollectableType::Coin;
    };
    struct Pending {
        int Remaining = 0;
        int Balance = 0;
        int Landing = 0;
    };

    // Adds the amount to what is pending; nothing is credited yet.
    void Begin(const Account& i_Account, int i_Amount);
    // Credits a share of a pending amount (a landing, or the rest at once).
    void Credit(const Account& i_Account, int i_Value);
    // Settles every pending record a previous run left (start-up).
    void Recover();
    // The storage announced a new balance under that key.
    void OnBalanceWritten(std::string_view i_BalanceKey, int i_Balance);

    static std::string BalanceKey(const Account& i_Account);
    static int Balance(const Account& i_Account);
    // Null-free reading of a record: false when none is stored.
    static bool Read(std::string_view i_BalanceKey, Pending& o_Pending);

private:
    static void Write(std::string_view i_BalanceKey, const Pending& i_Pending);
    static void SetBalance(const Account& i_Account, int i_Value);
    void RecoverAccount(const Account& i_Account);

    // The key whose balance a landing is writing right now, and its share.
    std::string m_Crediting;
    int m_CreditingValue = 0;
};
