/*
 * Keeps a stored record of coins promised but not yet credited, so an interrupted flight can still
 * be paid. Begin adds to the amount owed, and Credit marks a landing, then writes the balance.
 * OnBalanceWritten settles the record after a balance write and must run during Credit's write to
 * count that landing. Recover pays out what is left and removes the record.
 */
#include "economy/RewardLedger.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "engine/storage/PlayerPrefs.h"
#include "framework/GameConfig.h"
#include "services/StorageManager.h"

namespace {
constexpr std::string_view k_RewardLedgerPrefix = "PendingReward_";
constexpr const char* k_RewardLedgerLegacyKey = "CoinsAmount";

// The record's key, built once per balance key: landings run while coins fly and allocate nothing.
const std::string& RewardLedgerRecordKey(std::string_view i_BalanceKey) {
    // The transparent comparator lets find take a string_view without building a string.
    static std::map<std::string, std::string, std::less<>> s_Keys;
    auto it = s_Keys.find(i_BalanceKey);
    if (it == s_Keys.end()) it = s_Keys.emplace(std::string(i_BalanceKey), std::string(k_RewardLedgerPrefix) + std::string(i_BalanceKey)).first;
    return it->second;
}
}  // namespace

std::string RewardLedger::BalanceKey(const Account& i_Account) {
    const bool collectables = CorvaneSDKSlim::GameConfig::Instance()->HUD.IsUseCollectables;
    // With collectables on, the older account shares the coin collectable's key, so both use one
    // record.
    if (i_Account.Legacy && !collectables) return k_RewardLedgerLegacyKey;
    return CorvaneSDKSlim::StorageManagerBase::CollectableKey(i_Account.Legacy ? eCollectableType::Coin : i_Account.Type);
}

int RewardLedger::Balance(const Account& i_Account) {
    auto* storage = CorvaneSDKSlim::StorageManager::Instance();
    return i_Account.Legacy ? storage->CoinsAmount() : storage->GetCollectable(i_Account.Type);
}

void RewardLedger::SetBalance(const Account& i_Account, int i_Value) {
    auto* storage = CorvaneSDKSlim::StorageManager::Instance();
    if (i_Account.Legacy)
        storage->SetCoinsAmount(i_Value);
    else
        storage->SetCollectable(i_Account.Type, i_Value);
}

// Returns false for a missing and for a malformed record alike, and leaves o_Pending untouched in
// both cases.
bool RewardLedger::Read(std::string_view i_BalanceKey, Pending& o_Pending) {
    const std::string& key = RewardLedgerRecordKey(i_BalanceKey);
    if (!engine::PlayerPrefs::HasKey(key)) return false;
    const std::string text = engine::PlayerPrefs::GetString(key);
    Pending p;
    if (std::sscanf(text.c_str(), "%d %d %d", &p.Remaining, &p.Balance, &p.Landing) != 3) return false;
    o_Pending = p;
    return true;
}

void RewardLedger::Write(std::string_view i_BalanceKey, const Pending& i_Pending) {
    const std::string& key = RewardLedgerRecordKey(i_BalanceKey);
    // Nothing is owed and no landing is half done, so the record has no further use.
    if (i_Pending.Remaining <= 0 && i_Pending.Landing == 0) {
        engine::PlayerPrefs::DeleteKey(key);
        return;
    }
    // Three ints of up to 11 characters, two spaces and the terminator need 36, so the text fits.
    char text[48];
    const int n = std::snprintf(text, sizeof text, "%d %d %d", i_Pending.Remaining, i_Pending.Balance, i_Pending.Landing);
    engine::PlayerPrefs::SetString(key, std::string_view(text, static_cast<size_t>(std::max(0, n))));
}

void RewardLedger::Begin(const Account& i_Account, int i_Amount) {
    if (i_Amount <= 0) return;
    const std::string key = BalanceKey(i_Account);
    Pending p;
    Read(key, p);
    // Adds to what an earlier reward still owes: 30 left plus a new 50 gives 80.
    p.Remaining += i_Amount;
    p.Balance = Balance(i_Account);
    p.Landing = 0;
    Write(key, p);
}

void RewardLedger::Credit(const Account& i_Account, int i_Value) {
    if (i_Value <= 0) return;
    const std::string key = BalanceKey(i_Account);
    Pending p;
    const bool pending = Read(key, p);
    const int balance = Balance(i_Account);
    // The landing and the balance before it are stored ahead of the balance write. If the run
    // stops in between, RecoverAccount can rebuild the total from them. A credit with no record
    // just changes the balance.
    if (pending) {
        p.Balance = balance;
        p.Landing = i_Value;
        Write(key, p);
    }
    // Set around the write so that OnBalanceWritten can tell this landing from an unrelated change
    // of the same balance.
    m_Crediting = key;
    m_CreditingValue = i_Value;
    SetBalance(i_Account, balance + i_Value);
    m_Crediting.clear();
    m_CreditingValue = 0;
}

void RewardLedger::OnBalanceWritten(std::string_view i_BalanceKey, int i_Balance) {
    Pending p;
    if (!Read(i_BalanceKey, p)) return;
    // Only a landing reduces the debt: with 50 owed, a credit of 10 leaves 40, while spending 10
    // leaves 50. Either way the new balance is recorded and the landing mark cleared.
    if (i_BalanceKey == m_Crediting) p.Remaining = std::max(0, p.Remaining - m_CreditingValue);
    p.Balance = i_Balance;
    p.Landing = 0;
    Write(i_BalanceKey, p);
}

void RewardLedger::RecoverAccount(const Account& i_Account) {
    const std::string key = BalanceKey(i_Account);
    Pending p;
    if (!Read(key, p)) {
        // An unreadable record is dropped: nothing can be told from it.
        engine::PlayerPrefs::DeleteKey(RewardLedgerRecordKey(key));
        return;
    }
    // Say 50 is owed, the balance was 100 and a landing of 10 was cut short. The stored balance
    // may be 100 or already 110, but the recorded 100 plus 50 gives 150 either way; adding to 110
    // would pay the 10 twice. With no landing marked, the current balance is used, which keeps
    // later spending.
    const int settled = (p.Landing > 0 ? p.Balance : Balance(i_Account)) + std::max(0, p.Remaining);
    // Removed before the balance is set, so OnBalanceWritten finds no record to update and a
    // second Recover has nothing to pay again.
    engine::PlayerPrefs::DeleteKey(RewardLedgerRecordKey(key));
    SetBalance(i_Account, settled);
}

void RewardLedger::Recover() {
    RecoverAccount(Account{false, eCollectableType::Coin});
    // The older system's key is a separate account only while collectables are off.
    if (!CorvaneSDKSlim::GameConfig::Instance()->HUD.IsUseCollectables) RecoverAccount(Account{true, eCollectableType::Coin});
}
