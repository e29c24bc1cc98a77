/*
 * Reads and writes progress and settings straight through PlayerPrefs, without a cached copy, and
 * keeps level, score and session counters in members. The setters of the run state also maintain
 * stored records: a level or score is compared with the stored best, and a risen fail or win
 * counter adds to the totals. Collectable changes meet in the virtual SetCollectable, which raises
 * its event after the write; coins take that path too when the HUD configuration uses
 * collectables.
 */
#include "services/StorageManagerBase.h"

#include "engine/assets/Reflector.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/DefaultPreferencePath.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StorageError.h"
#include "framework/GameConfig.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {
namespace {

using engine::PlayerPrefs;

constexpr const char* k_GameLaunchCount = "GameLaunchCount";
constexpr const char* k_IsGDPRConsentGiven = "IsGDPRConsentGiven";
constexpr const char* k_CurrentLevelAttempts = "CurrentLevelAttempts";
constexpr const char* k_TotalAttempts = "TotalAttempts";
constexpr const char* k_TotalGameWins = "TotalGameWins";
constexpr const char* k_HighScore = "HighScore";
constexpr const char* k_HighScoreLevel = "HighScoreLevel";
// Used only in plain-coins mode. With collectables on, the balance lives under the Coin type's own
// key, and this class copies neither balance to the other.
constexpr const char* k_CoinsAmount = "CoinsAmount";
constexpr const char* k_IsSFXMuted = "IsSFXMuted";
constexpr const char* k_IsMusicMuted = "IsMusicMuted";
constexpr const char* k_IsVibrationOn = "IsVibrationOn";
constexpr const char* k_TotalVideosWatched = "TotalVideosWatched";

// Flags are read as "the stored int, with the default, equals 1".
bool GetFlag(const char* i_Key, bool i_Default) { return PlayerPrefs::GetInt(i_Key, i_Default ? 1 : 0) == 1; }
void SetFlag(const char* i_Key, bool i_Value) { PlayerPrefs::SetInt(i_Key, i_Value ? 1 : 0); }

// The HUD section; its code defaults (plain coins, no collectables) when no configuration is loaded.
const HUDVariablesEditor& HUD() {
    // Static because a reference to it is returned and must outlive the call.
    static const HUDVariablesEditor s_Defaults;
    const GameConfig* config = GameConfig::Instance();
    return config ? config->HUD : s_Defaults;
}

}  // namespace

void StorageManagerBase::Reflect(engine::Reflector& r) {
    Singleton<StorageManager>::Reflect(r);
    r("DefaultStartlevel", DefaultStartlevel);
}

void StorageManagerBase::OnAwakeEvent() {
    Singleton<StorageManager>::OnAwakeEvent();
    // The first launch stores 1 and the second 2, which is what IsFirstLaunch tests with "below
    // 2". Asked before this line, the second launch would still read 1 and pass for the first.
    SetGameLaunchCount(GameLaunchCount() + 1);
}

int StorageManagerBase::GameLaunchCount() const { return PlayerPrefs::GetInt(k_GameLaunchCount, 0); }
void StorageManagerBase::SetGameLaunchCount(int i_Value) { PlayerPrefs::SetInt(k_GameLaunchCount, i_Value); }

bool StorageManagerBase::IsGDPRConsentGiven() const { return GetFlag(k_IsGDPRConsentGiven, false); }
void StorageManagerBase::SetIsGDPRConsentGiven(bool i_Value) { SetFlag(k_IsGDPRConsentGiven, i_Value); }

int StorageManagerBase::CurrentLevelAttempts() const { return PlayerPrefs::GetInt(k_CurrentLevelAttempts, 0); }
void StorageManagerBase::SetCurrentLevelAttempts(int i_Value) { PlayerPrefs::SetInt(k_CurrentLevelAttempts, i_Value); }

int StorageManagerBase::TotalAttempts() const { return PlayerPrefs::GetInt(k_TotalAttempts, 0); }
void StorageManagerBase::SetTotalAttempts(int i_Value) { PlayerPrefs::SetInt(k_TotalAttempts, i_Value); }

int StorageManagerBase::TotalGameWins() const { return PlayerPrefs::GetInt(k_TotalGameWins, 0); }
void StorageManagerBase::SetTotalGameWins(int i_Value) { PlayerPrefs::SetInt(k_TotalGameWins, i_Value); }

int StorageManagerBase::HighScore() const { return PlayerPrefs::GetInt(k_HighScore, 0); }
void StorageManagerBase::SetHighScore(int i_Value) { PlayerPrefs::SetInt(k_HighScore, i_Value); }

// With a start level of 1, entering level 1 stores no record, since 1 is not below 1; level 2 is
// the first one stored.
int StorageManagerBase::HighScoreLevel() const { return PlayerPrefs::GetInt(k_HighScoreLevel, DefaultStartlevel); }
void StorageManagerBase::SetHighScoreLevel(int i_Value) { PlayerPrefs::SetInt(k_HighScoreLevel, i_Value); }

int StorageManagerBase::CoinsAmount() const {
    if (HUD().IsUseCollectables) return GetCollectable(eCollectableType::Coin);
    return PlayerPrefs::GetInt(k_CoinsAmount, 0);
}

void StorageManagerBase::SetCoinsAmount(int i_Value) {
    if (HUD().IsUseCollectables) {
        // SetCollectable raises the events of this mode, so the method returns before the
        // plain-coins write and its event.
        SetCollectable(eCollectableType::Coin, i_Value);
        return;
    }
    PlayerPrefs::SetInt(k_CoinsAmount, i_Value);
    OnCoinsAmountChanged.InvokeSafe(i_Value);
}

bool StorageManagerBase::IsSFXMuted() const { return GetFlag(k_IsSFXMuted, false); }
void StorageManagerBase::SetIsSFXMuted(bool i_Value) { SetFlag(k_IsSFXMuted, i_Value); }
bool StorageManagerBase::IsMusicMuted() const { return GetFlag(k_IsMusicMuted, false); }
void StorageManagerBase::SetIsMusicMuted(bool i_Value) { SetFlag(k_IsMusicMuted, i_Value); }
// The one flag that defaults to true: an absent key yields 1, which equals 1, so vibration starts
// switched on.
bool StorageManagerBase::IsVibrationOn() const { return GetFlag(k_IsVibrationOn, true); }
void StorageManagerBase::SetIsVibrationOn(bool i_Value) { SetFlag(k_IsVibrationOn, i_Value); }

int StorageManagerBase::TotalVideosWatched() const { return PlayerPrefs::GetInt(k_TotalVideosWatched, 0); }
void StorageManagerBase::SetTotalVideosWatched(int i_Value) { PlayerPrefs::SetInt(k_TotalVideosWatched, i_Value); }

// These keys share one store with the constants above, so a type must not have the same name as
// one of them. Renaming a type leaves its saved balance behind under the old key.
std::string StorageManagerBase::CollectableKey(eCollectableType i_CollectableType) {
    const std::string_view name = engine::EnumName(i_CollectableType);
    // A value without a name is keyed by its number.
    return name.empty() ? std::to_string(static_cast<int>(i_CollectableType)) : std::string(name);
}

int StorageManagerBase::GetCollectable(eCollectableType i_CollectableType) const {
    const ::CollectableData* data = HUD().CollectableData.Find(i_CollectableType);
    return PlayerPrefs::GetInt(CollectableKey(i_CollectableType), data ? data->InitialValue : -1);
}

void StorageManagerBase::SetCollectable(eCollectableType i_CollectableType, int i_Amount) {
    // Read before the write, or the reported change would come out as 0. With an InitialValue of
    // 100 and nothing stored, subtracting 30 stores 70 and raises the event with -30 and 70.
    const int previous = GetCollectable(i_CollectableType);
    PlayerPrefs::SetInt(CollectableKey(i_CollectableType), i_Amount);
    OnCollectableAmountChanged.InvokeSafe(i_CollectableType, i_Amount - previous, i_Amount);
}

void StorageManagerBase::AddCollectable(eCollectableType i_CollectableType, int i_AddAmount) {
    // The virtual call lets StorageManager raise its coin event for additions too; subtraction
    // works the same way.
    SetCollectable(i_CollectableType, GetCollectable(i_CollectableType) + i_AddAmount);
}

void StorageManagerBase::SubtractCollectable(eCollectableType i_CollectableType, int i_SubtractAmount) {
    SetCollectable(i_CollectableType, GetCollectable(i_CollectableType) - i_SubtractAmount);
}

// Stays 0 until SetCurrentLevel is called in this run, as the level itself is not stored here.
int StorageManagerBase::CurrentLevel() const { return m_CurrentLevel; }

void StorageManagerBase::SetCurrentLevel(int i_Value) {
    // Compared before m_CurrentLevel is overwritten. Setting the same level again, as on a retry,
    // keeps its attempts.
    if (i_Value != m_CurrentLevel) SetCurrentLevelAttempts(0);
    m_CurrentLevel = i_Value;
    // The record only rises here: going from level 7 back to 3 leaves it at 7.
    if (HighScoreLevel() < i_Value) SetHighScoreLevel(i_Value);
}

void StorageManagerBase::SetCurrentScore(int i_Value) {
    m_CurrentScore = i_Value;
    if (HighScore() < i_Value) SetHighScore(i_Value);
}

void StorageManagerBase::SetGameOverSessionAttempts(int i_Value) {
    // One call counts at most one fail: a step from 1 to 4 adds 1 to each total, not 3, and a
    // return to 0 adds nothing.
    if (i_Value > m_GameOverSessionAttempts) {
        SetCurrentLevelAttempts(CurrentLevelAttempts() + 1);
        SetTotalAttempts(TotalAttempts() + 1);
        m_IsFirstAttempt = false;
    }
    m_GameOverSessionAttempts = i_Value;
}

void StorageManagerBase::SetGameWonSessionAttempts(int i_Value) {
    if (i_Value > m_GameWonSessionAttempts) {
        // A win ends the first attempt as a fail does, but leaves both attempt totals as they are.
        m_IsFirstAttempt = false;
        SetTotalGameWins(TotalGameWins() + 1);
    }
    m_GameWonSessionAttempts = i_Value;
}

// Deletes the whole store, not only this class's keys, so the getters fall back to their defaults.
// Members such as m_CurrentLevel keep their values.
void StorageManagerBase::ClearPlayerPrefs() { PlayerPrefs::DeleteAll(); }

void StorageManagerBase::OpenPersistentPath() {
    // Only StorageError is swallowed; any other exception reaches the caller.
    try {
        engine::UrlOpener::OpenUrl("file://" + engine::PersistentDataPath().string());
    } catch (const engine::StorageError&) {
        // A debug action: no data folder means there is nothing to show.
    }
}

}  // namespace CorvaneSDKSlim
