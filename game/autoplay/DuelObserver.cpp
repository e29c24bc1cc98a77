/*
 * Builds one DuelResult per duel by comparing the game's state and turn number with those kept
 * from the previous Poll. Differences open the duel, mark its throws and end its turns, while the
 * event handlers only note a verdict and add up coins between polls. Decide copies the finished
 * duel into m_Results, and Settle later adds the coins and the result screen. Poll has to run
 * every frame, because a state that comes and goes between two calls is not seen.
 */
#include "autoplay/DuelObserver.h"

#include <algorithm>

#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismembermentManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/GameManager.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"
#include "ui/MenuScreenBase.h"

namespace {
using CorvaneSDKSlim::GameManager;

const Level* ObservedLevel() {
    return LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
}

int StoredLevel() {
    return CorvaneSDKSlim::StorageManager::IsInstanceNull() ? 0 : CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel();
}

}  // namespace

DuelObserver::DuelObserver() {
    // The first verdict of a duel stands until Decide clears the flag, and verdicts outside a duel
    // are dropped. It is only noted here, so that Poll can still measure the last throw before the
    // duel closes.
    auto verdict = [this](DuelResult::eWinner i_Winner) {
        if (!m_InDuel || m_VerdictPending) return;
        m_VerdictPending = true;
        m_Verdict = i_Winner;
    };
    GameManager::OnLevelCompleted.Subscribe(this, [verdict] { verdict(DuelResult::eWinner::Player); });
    GameManager::OnLevelFailed.Subscribe(this, [verdict] { verdict(DuelResult::eWinner::Opponent); });
    GameManager::OnLevelFailedNoContinue.Subscribe(this, [verdict] { verdict(DuelResult::eWinner::Opponent); });
    CorvaneSDKSlim::StorageManagerBase::OnCollectableAmountChanged.Subscribe(this, [this](eCollectableType i_Type, int i_Earn, int) {
        if (i_Type == eCollectableType::Coin) OnCoinsChanged(i_Earn);
    });
    // The older coin system announces only the new balance.
    if (!CorvaneSDKSlim::StorageManager::IsInstanceNull()) m_LegacyCoins = CorvaneSDKSlim::StorageManager::Instance()->CoinsAmount();
    // m_LegacyCoins is the last balance known, so a step from 200 to 170 is passed on as -30.
    // Where storage exists it is filled beforehand, or the first event would count the whole
    // balance as earned.
    CorvaneSDKSlim::StorageManagerBase::OnCoinsAmountChanged.Subscribe(this, [this](int i_Coins) {
        OnCoinsChanged(i_Coins - m_LegacyCoins);
        m_LegacyCoins = i_Coins;
    });
}

// The handlers hold this pointer, so they must be gone before the object is.
DuelObserver::~DuelObserver() {
    GameManager::OnLevelCompleted.UnsubscribeAll(this);
    GameManager::OnLevelFailed.UnsubscribeAll(this);
    GameManager::OnLevelFailedNoContinue.UnsubscribeAll(this);
    CorvaneSDKSlim::StorageManagerBase::OnCollectableAmountChanged.UnsubscribeAll(this);
    CorvaneSDKSlim::StorageManagerBase::OnCoinsAmountChanged.UnsubscribeAll(this);
}

// Spending is kept as a positive sum: -30 adds 30 to m_CoinsSpent. Both sums run from one Settle
// to the next, so coins that move after a reset belong to the following result.
void DuelObserver::OnCoinsChanged(int i_EarnAmount) {
    if (i_EarnAmount > 0) m_CoinsEarned += i_EarnAmount;
    else m_CoinsSpent -= i_EarnAmount;
}

void DuelObserver::WatchResultScreen() {
    if (CorvaneSDKSlim::MenuManager::IsInstanceNull()) return;
    const auto* menus = CorvaneSDKSlim::MenuManager::Instance();
    // The loop does not stop at a match, so with several screens active the last in this list is
    // kept. With none active, the name from an earlier poll stays.
    for (const char* name : {"Screen_LevelCompletedReward", "Screen_LevelCompleted", "Screen_LevelFailedwithRevive", "Screen_LevelFailed"})
        if (const auto* screen = menus->Find(name); screen && screen->GetSceneObject().ActiveInHierarchy()) m_ResultScreen = name;
}

// Needs an unsettled result, since it indexes without a check. Results settle in order, which lets
// m_Settled be both the count and the next index.
void DuelObserver::Settle() {
    DuelResult& r = m_Results[m_Settled++];
    r.Coins = CorvaneSDKSlim::StorageManager::IsInstanceNull() ? 0 : CorvaneSDKSlim::StorageManager::Instance()->CoinsAmount();
    r.ResultScreen = m_ResultScreen;
    r.CoinsEarned = m_CoinsEarned;
    r.CoinsSpent = m_CoinsSpent;
    m_ResultScreen.clear();
    m_CoinsEarned = 0;
    m_CoinsSpent = 0;
}

const Character* DuelObserver::Fighter(bool i_Player) const {
    const Level* level = ObservedLevel();
    if (!level) return nullptr;
    return i_Player ? static_cast<const Character*>(level->Player()) : static_cast<const Character*>(level->AI());
}

// 0 also stands for a missing level or fighter, not only for one with no health left.
float DuelObserver::Health(bool i_Player) const {
    const Character* fighter = Fighter(i_Player);
    const DismembermentManager* health = fighter ? fighter->DismemberedManager() : nullptr;
    return health ? health->BodyHealth() : 0.0f;
}

double DuelObserver::DuelSeconds() const { return m_InDuel ? engine::Time::GameTime() - m_DuelStart : 0.0; }
double DuelObserver::TurnSeconds() const { return m_InDuel ? engine::Time::GameTime() - m_TurnStart : 0.0; }

void DuelObserver::Poll() {
    if (GameManager::IsInstanceNull() || GameplayController::IsInstanceNull()) return;
    const eGameState game = GameManager::Instance()->GameState;
    const GameplayController* turns = GameplayController::Instance();
    // The first poll adopts the turn number it finds, so that it is not taken for a turn change.
    if (m_LastTurnNumber < 0) m_LastTurnNumber = turns->TurnNumber();
    if (m_Settled < m_Results.size()) {
        // The revive screen hands over to the failed screen: the last one seen is the one kept.
        WatchResultScreen();
        // Playing counts as well, for a game that is already in its next duel. Settling ahead of
        // BeginDuel keeps the new duel's coins out of this result.
        if (game == eGameState::Idle || game == eGameState::Playing) Settle();
    }

    if (!m_InDuel && game == eGameState::Playing) BeginDuel();
    if (m_InDuel) {
        const eGameplayState state = turns->CurrentGameState();
        // A throw shows as the step from a fighter's turn to Waiting. It is noted before the turn
        // number is compared, so that a turn ending in the same poll is credited to this throw.
        if (state == eGameplayState::Waiting && m_LastState == eGameplayState::PlayerTurn) NoteThrow(true);
        if (state == eGameplayState::Waiting && m_LastState == eGameplayState::AITurn) NoteThrow(false);
        if (turns->TurnNumber() != m_LastTurnNumber) EndTurn();
        // The verdict goes first: if the level was decided and reset within one frame, the game is
        // already Idle here and the winner would be lost.
        if (m_VerdictPending) {
            Decide(m_Verdict, false);
        } else if (game == eGameState::Idle) {
            // Reset from outside while the duel ran.
            Decide(DuelResult::eWinner::None, false);
            // The reset that settles a result has already happened, and the check at the top of
            // this poll ran before the result existed.
            Settle();
        }
    }
    m_LastState = turns->CurrentGameState();
    m_LastTurnNumber = turns->TurnNumber();
}

void DuelObserver::BeginDuel() {
    m_InDuel = true;
    m_VerdictPending = false;
    m_Current = DuelResult{};
    m_Current.Level = StoredLevel();
    if (const Level* level = ObservedLevel()) m_Current.Arena = level->GetSceneObject().Name();
    m_DuelStart = m_TurnStart = engine::Time::GameTime();
    m_Throw = OpenThrow{};
    // Starting from the present state keeps a change from before the duel from being read as a
    // throw.
    m_LastState = GameplayController::Instance()->CurrentGameState();
}

void DuelObserver::NoteThrow(bool i_ByPlayer) {
    // The previous throw must be closed before its fields are overwritten, as its damage is
    // counted up to this moment.
    CloseThrow();
    const Character* thrower = Fighter(i_ByPlayer);
    m_Throw.Active = true;
    m_Throw.TurnEnded = false;
    m_Throw.ByPlayer = i_ByPlayer;
    m_Throw.Weapon = thrower ? thrower->WeaponType() : eWeaponType::Knife;
    m_Throw.Start = engine::Time::GameTime();
    m_Throw.TargetHealth = Health(!i_ByPlayer);
    m_Throw.OwnHealth = Health(i_ByPlayer);
    WeaponTally& tally = m_Current.Weapons[m_Throw.Weapon];
    ++tally.Throws;
    ++m_Current.Turns;
}

// Called at the turn's end and again from CloseThrow, so TurnEnded makes sure the seconds since
// the throw are added once.
void DuelObserver::EndThrowTurn() {
    if (!m_Throw.Active || m_Throw.TurnEnded) return;
    m_Throw.TurnEnded = true;
    m_Current.Weapons[m_Throw.Weapon].TurnSeconds += engine::Time::GameTime() - m_Throw.Start;
}

void DuelObserver::CloseThrow() {
    if (!m_Throw.Active) return;
    EndThrowTurn();
    m_Throw.Active = false;
    WeaponTally& tally = m_Current.Weapons[m_Throw.Weapon];
    // Health at the throw less health now, with gains cut to 0: 80 down to 55 is 25 damage, 55 up
    // to 60 is none. However often the throw hurt, it makes one hit.
    const float damage = std::max(0.0f, m_Throw.TargetHealth - Health(!m_Throw.ByPlayer));
    const float hurt = std::max(0.0f, m_Throw.OwnHealth - Health(m_Throw.ByPlayer));
    if (damage > 0) ++tally.Hits;
    if (hurt > 0) ++tally.SelfHurts;
    tally.Damage += damage;
    tally.SelfDamage += hurt;
}

void DuelObserver::EndTurn() {
    EndThrowTurn();
    m_TurnStart = engine::Time::GameTime();
    ++m_TurnsEnded;
    // Called last, so the listener finds the turn count and TurnSeconds already moved on.
    if (OnTurnEnded) OnTurnEnded(m_TurnsEnded, m_Current.Level);
}

// EndTurn and CloseThrow still write to m_Current, so they come before the copy into m_Results.
// The listener gets a result whose coins and screen are not filled in yet, by a reference that
// lasts only until the next result is added.
void DuelObserver::Decide(DuelResult::eWinner i_Winner, bool i_TimedOut) {
    EndTurn();
    CloseThrow();
    m_InDuel = false;
    m_VerdictPending = false;
    m_Current.Winner = i_Winner;
    m_Current.TimedOut = i_TimedOut;
    m_Current.GameSeconds = engine::Time::GameTime() - m_DuelStart;
    m_Results.push_back(m_Current);
    if (OnDuelDecided) OnDuelDecided(m_Results.back());
}

// Does nothing between duels. The result is marked as timed out and left for a later Poll to
// settle.
void DuelObserver::CutOff() {
    if (m_InDuel) Decide(DuelResult::eWinner::None, true);
}
