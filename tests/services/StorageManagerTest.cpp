// The persisted-state keys of the storage manager: defaults, counters, level progress, coins.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "services/PlayerPrefsBool.h"
#include "services/ServicesFixture.h"
#include "services/StorageManager.h"

namespace {

using CorvaneSDKSlim::PlayerPrefsBool;
using CorvaneSDKSlim::StorageManager;
using CorvaneSDKSlim::StorageManagerBase;
using engine::PlayerPrefs;

class StorageManagerTest : public services_test::ServicesFixture {
protected:
    // Looks the instance up on each call, so it stays usable across Relaunch(), where a pointer
    // kept from before would refer to a destroyed object.
    StorageManager* Storage() { return StorageManager::Instance(); }
};

TEST_F(StorageManagerTest, FreshPlayerReadsTheDefaultsOfEveryKeyAndOnlyTheLaunchIsWritten) {
    StorageManager* s = Create<StorageManager>("Storage");
    // The count is already 1 because creating the manager counts the launch; every other value
    // here comes from a default, with no key behind it.
    EXPECT_EQ(s->GameLaunchCount(), 1);
    EXPECT_TRUE(s->IsFirstLaunch());
    EXPECT_FALSE(s->IsGDPRConsentGiven());
    EXPECT_EQ(s->CurrentLevelAttempts(), 0);
    EXPECT_EQ(s->TotalAttempts(), 0);
    EXPECT_EQ(s->TotalGameWins(), 0);
    EXPECT_EQ(s->HighScore(), 0);
    EXPECT_EQ(s->HighScoreLevel(), 1);
    EXPECT_EQ(s->CoinsAmount(), 0);
    EXPECT_FALSE(s->IsSFXMuted());
    EXPECT_FALSE(s->IsMusicMuted());
    EXPECT_TRUE(s->IsVibrationOn());
    EXPECT_EQ(s->TotalVideosWatched(), 0);
    EXPECT_EQ(s->ExtendedVariablePersistent(), 0);
    EXPECT_EQ(s->PlayerFlagIndex(), 0);
    EXPECT_EQ(s->PlayerFlagSpiteIndex(), 0);
    EXPECT_EQ(s->PlayerName(), "");
    EXPECT_EQ(s->CurrentLevel(), 0);
    EXPECT_TRUE(s->IsFirstAttempt());
    // Reading never writes: the launch count is the only key.
    EXPECT_EQ(m_Prefs->Count(), 1u);
    EXPECT_TRUE(m_Prefs->HasKey("GameLaunchCount"));

    // With no key stored, the highest level falls back to DefaultStartlevel at each read. Changing
    // the field from its earlier 1 to 4 therefore shows at once.
    s->DefaultStartlevel = 4;
    EXPECT_EQ(s->HighScoreLevel(), 4);
}

TEST_F(StorageManagerTest, EachWriteLandsUnderItsKeyAndAStoredBoolReadsTrueOnlyForOne) {
    StorageManager* s = Create<StorageManager>("Storage");
    s->SetIsGDPRConsentGiven(true);
    s->SetIsVibrationOn(false);
    s->SetIsSFXMuted(true);
    s->SetTotalVideosWatched(3);
    s->SetPlayerName("Ana");
    s->SetPlayerFlagSpiteIndex(7);
    // The checks go to the store directly, with a fallback of -1, so a wrong key name fails here
    // even if the manager's own getter and setter agree with each other.
    EXPECT_EQ(PlayerPrefs::GetInt("IsGDPRConsentGiven", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsVibrationOn", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("IsSFXMuted", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalVideosWatched", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName", "?"), "Ana");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerFlagSpiteIndex", -1), 7);
    // A corrupted bool is false, whatever the flag's default.
    PlayerPrefs::SetInt("IsVibrationOn", 2);
    // Vibration defaults to true and music mute to false, yet both read false with 2 stored: once
    // a key exists, its default plays no part.
    PlayerPrefs::SetInt("IsMusicMuted", 2);
    EXPECT_FALSE(s->IsVibrationOn());
    EXPECT_FALSE(s->IsMusicMuted());
}

TEST_F(StorageManagerTest, LaunchCountGrowsPerLaunchAndFirstLaunchEndsWithTheSecond) {
    Create<StorageManager>("Storage");
    EXPECT_TRUE(Storage()->IsFirstLaunch());
    Relaunch();
    // The stored count survives the relaunch, so the new manager raises it from 1 to 2, which also
    // ends the first launch.
    Create<StorageManager>("Storage");
    EXPECT_EQ(Storage()->GameLaunchCount(), 2);
    EXPECT_FALSE(Storage()->IsFirstLaunch());
    Relaunch();
    EXPECT_EQ(StorageManager::Instance()->GameLaunchCount(), 3);  // made on first use, counted too
}

TEST_F(StorageManagerTest, AttemptCountersGrowOnlyWhenTheSinceLaunchCountGrows) {
    StorageManager* s = Create<StorageManager>("Storage");
    // Setting 0 when the count is already 0 is no growth, so it must not create the attempt keys;
    // the launch count stays the only one.
    s->SetGameOverSessionAttempts(0);  // the game manager's reset at start-up
    s->SetGameWonSessionAttempts(0);
    EXPECT_EQ(m_Prefs->Count(), 1u);
    EXPECT_TRUE(s->IsFirstAttempt());

    std::vector<std::tuple<int, int>> seen;
    // Each value is compared with the one set before it. 1 and 2 are rises and add one attempt
    // each; the second 2, then 1 and 0, are not, so the stored counters stop at 2.
    for (int v : {1, 2, 2, 1, 0}) {
        s->SetGameOverSessionAttempts(v);
        seen.emplace_back(s->CurrentLevelAttempts(), s->TotalAttempts());
    }
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int>>{{1, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}));
    EXPECT_FALSE(s->IsFirstAttempt());
    // The since-launch count itself follows the last value set, even downwards, while the stored
    // counters keep their 2.
    EXPECT_EQ(s->GameOverSessionAttempts(), 0);

    // Wins follow the same rule: 0 to 1 and 1 to 2 each add a win, and the repeated 2 adds none.
    s->SetGameWonSessionAttempts(1);
    s->SetGameWonSessionAttempts(2);
    s->SetGameWonSessionAttempts(2);
    EXPECT_EQ(s->TotalGameWins(), 2);
    EXPECT_EQ(s->CurrentLevelAttempts(), 2);  // wins do not touch the fail counters
}

TEST_F(StorageManagerTest, WinningAloneEndsTheFirstAttempt) {
    StorageManager* s = Create<StorageManager>("Storage");
    // No fail is recorded here, so the first attempt has to end on the win count by itself; a
    // check of the fail counters alone would still report a first attempt.
    s->SetGameWonSessionAttempts(1);
    EXPECT_FALSE(s->IsFirstAttempt());
    EXPECT_EQ(s->TotalAttempts(), 0);
}

TEST_F(StorageManagerTest, CurrentLevelResetsAttemptsOnAnyChangeAndOnlyRaisesTheHighestLevel) {
    struct Case {
        const char* name;
        int level;          // the level set before
        int highest;        // stored HighScoreLevel before
        int to;
        int attemptsAfter;  // with 1 attempt before
        int highestAfter;
    };
    // In each case the starting level is at most the stored highest one, so setting it up does not
    // raise the highest level before the step under test.
    const Case cases[] = {
        {"same level", 3, 3, 3, 1, 3},
        {"higher level", 3, 3, 4, 0, 4},
        {"lower level", 3, 5, 2, 0, 5},
        {"jump above highest", 2, 5, 9, 0, 9},
    };
    StorageManager* s = Create<StorageManager>("Storage");
    for (const Case& c : cases) {
        // Written straight to the store because the manager only raises this value, and a case may
        // need it lower than the one before left it.
        PlayerPrefs::SetInt("HighScoreLevel", c.highest);
        s->SetCurrentLevel(c.level);
        // Cleared by hand because setting the level resets attempts only on a change: the second
        // case starts on level 3, where the first one ended, and would inherit its attempt.
        PlayerPrefs::SetInt("CurrentLevelAttempts", 0);
        // Only growth counts as an attempt and the since-launch count carries over between cases,
        // so each case must go one above the present value; a fixed 1 would work only once.
        s->SetGameOverSessionAttempts(s->GameOverSessionAttempts() + 1);
        ASSERT_EQ(s->CurrentLevelAttempts(), 1) << c.name;
        // Moving from 3 down to 2 clears the attempt but leaves the highest level at 5, while
        // jumping from 2 to 9 clears it and raises 5 to 9. Setting 3 again on level 3 changes
        // neither.
        s->SetCurrentLevel(c.to);
        EXPECT_EQ(s->CurrentLevel(), c.to) << c.name;
        EXPECT_EQ(s->CurrentLevelAttempts(), c.attemptsAfter) << c.name;
        EXPECT_EQ(s->HighScoreLevel(), c.highestAfter) << c.name;
    }
}

TEST_F(StorageManagerTest, ProgressResumesAtTheHighestLevelReached) {
    StorageManager* s = Create<StorageManager>("Storage");
    s->SetCurrentLevel(s->HighScoreLevel());  // what the game manager does when created
    EXPECT_EQ(s->CurrentLevel(), 1);
    // The level goes from 1 to 2 to 3 and then back to 2, so the highest reached is 3, and that is
    // where the relaunched game resumes.
    s->SetCurrentLevel(s->CurrentLevel() + 1);
    s->SetCurrentLevel(s->CurrentLevel() + 1);
    s->SetCurrentLevel(s->CurrentLevel() - 1);  // debug step back: not persisted
    Relaunch();
    s = Create<StorageManager>("Storage");
    s->SetCurrentLevel(s->HighScoreLevel());
    EXPECT_EQ(s->CurrentLevel(), 3);
}

TEST_F(StorageManagerTest, ScoreRaisesTheHighScoreOnlyWhenExceeded) {
    StorageManager* s = Create<StorageManager>("Storage");
    s->SetCurrentScore(40);
    // The current score takes the lower 25, while the high score keeps the 40 it got from the
    // first call.
    s->SetCurrentScore(25);
    EXPECT_EQ(s->CurrentScore(), 25);
    EXPECT_EQ(s->HighScore(), 40);
}

TEST_F(StorageManagerTest, WeaponSelectionTutorialAbsentDependsOnTheLevelAtTheRead) {
    struct Case {
        int level;
        int stored;  // -1: absent
        bool pending;
    };
    // With no key the answer depends on the level: pending at 0 and 1, not at 2 or 3. A stored
    // value overrides the level: 0 is pending even at level 3, while 1 and 2 are not pending even
    // at level 1.
    const Case cases[] = {{3, -1, false}, {1, -1, true}, {0, -1, true}, {2, -1, false},
                          {3, 0, true},   {1, 1, false}, {1, 0, true},  {1, 2, false}};
    StorageManager* s = Create<StorageManager>("Storage");
    for (const Case& c : cases) {
        // Deleting first matters for the absent cases, which would otherwise read the value stored
        // by an earlier case.
        PlayerPrefs::DeleteKey("WeaponSelectionTutorial");
        if (c.stored >= 0) PlayerPrefs::SetInt("WeaponSelectionTutorial", c.stored);
        s->SetCurrentLevel(c.level);
        EXPECT_EQ(s->WeaponSelectionTutorial(), c.pending) << "level " << c.level << " stored " << c.stored;
    }
    // Level 1 without a key would read as pending, so the false result below can only come from
    // the value stored by the setter.
    s->SetCurrentLevel(1);
    PlayerPrefs::DeleteKey("WeaponSelectionTutorial");
    // Setter and getter have opposite senses: setting true stores 1, meaning finished, and the
    // getter then answers false because nothing is pending.
    s->SetWeaponSelectionTutorial(true);  // the weapon bar marks it finished
    EXPECT_EQ(PlayerPrefs::GetInt("WeaponSelectionTutorial", -1), 1);
    EXPECT_FALSE(s->WeaponSelectionTutorial());
}

// --- coins and collectables ---

struct CoinEvents {
    // Two separate static events share the name OnCoinsAmountChanged, one on StorageManagerBase
    // and one on StorageManager. They are recorded apart, since which one fires depends on whether
    // collectables are in use.
    std::vector<int> baseCoins;
    // Each entry holds the type, the signed change and the balance after it.
    std::vector<std::tuple<eCollectableType, int, int>> collectables;
    std::vector<int> gameCoins;
    CoinEvents() {
        // The address of this object is the subscription's owner key, which the destructor uses to
        // remove it.
        StorageManagerBase::OnCoinsAmountChanged.Subscribe(this, [this](int v) { baseCoins.push_back(v); });
        StorageManagerBase::OnCollectableAmountChanged.Subscribe(
            this, [this](eCollectableType t, int earn, int result) { collectables.emplace_back(t, earn, result); });
        StorageManager::OnCoinsAmountChanged.Subscribe(this, [this](int v) { gameCoins.push_back(v); });
    }
    // The events are static and outlive this object, while the handlers write into its vectors;
    // without these calls a later coin change would write to freed memory.
    ~CoinEvents() {
        StorageManagerBase::OnCoinsAmountChanged.Unsubscribe(this);
        StorageManagerBase::OnCollectableAmountChanged.Unsubscribe(this);
        StorageManager::OnCoinsAmountChanged.Unsubscribe(this);
    }
};

TEST_F(StorageManagerTest, PlainCoinsRaiseOnlyTheBaseCoinEvent) {
    Config().HUD.IsUseCollectables = false;
    StorageManager* s = Create<StorageManager>("Storage");
    CoinEvents events;
    s->SetCoinsAmount(40);
    EXPECT_EQ(events.baseCoins, std::vector<int>{40});
    EXPECT_TRUE(events.collectables.empty());
    EXPECT_TRUE(events.gameCoins.empty());
    // Without collectables the balance lives under "CoinsAmount"; with them it lives under "Coin".
    // Each mode must leave the other's key unwritten.
    EXPECT_EQ(PlayerPrefs::GetInt("CoinsAmount", -1), 40);
    EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
    EXPECT_EQ(s->CoinsAmount(), 40);
}

TEST_F(StorageManagerTest, CollectableCoinsRaiseTheSignedChangeAndTheGameCoinEvent) {
    Config().HUD.IsUseCollectables = true;
    Config().HUD.CollectableData[eCollectableType::Coin].InitialValue = 100;
    StorageManager* s = Create<StorageManager>("Storage");
    CoinEvents events;
    EXPECT_EQ(s->CoinsAmount(), 100);  // the configured starting balance
    // Stored directly, so no event is raised. The next call then goes from 80 to 50, and the
    // reported change is 50 - 80 = -30.
    PlayerPrefs::SetInt("Coin", 80);
    s->SetCoinsAmount(50);
    using Change = std::tuple<eCollectableType, int, int>;
    EXPECT_EQ(events.collectables, (std::vector<Change>{{eCollectableType::Coin, -30, 50}}));
    EXPECT_EQ(events.gameCoins, std::vector<int>{50});
    EXPECT_TRUE(events.baseCoins.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("CoinsAmount"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 50);

    // From 50, adding 25 gives 75 and taking 200 gives -125. The event reports the subtraction as
    // -200, the full amount asked for.
    s->AddCollectable(eCollectableType::Coin, 25);
    s->SubtractCollectable(eCollectableType::Coin, 200);  // no clamping: callers check first
    EXPECT_EQ(s->CoinsAmount(), -125);
    EXPECT_EQ(events.collectables.back(), Change(eCollectableType::Coin, -200, -125));
    EXPECT_EQ(events.gameCoins, (std::vector<int>{50, 75, -125}));
}

TEST_F(StorageManagerTest, CollectableWithoutConfigurationStartsFromMinusOne) {
    Config().HUD.IsUseCollectables = true;
    StorageManager* s = Create<StorageManager>("Storage");
    // With no configured entry the balance reads as -1, and adding works from that number: -1 + 10
    // = 9, reported as a change of 10.
    EXPECT_EQ(s->GetCollectable(eCollectableType::Coin), -1);
    CoinEvents events;
    s->AddCollectable(eCollectableType::Coin, 10);
    EXPECT_EQ(s->GetCollectable(eCollectableType::Coin), 9);
    using Change = std::tuple<eCollectableType, int, int>;
    EXPECT_EQ(events.collectables, (std::vector<Change>{{eCollectableType::Coin, 10, 9}}));
}

TEST_F(StorageManagerTest, ClearPlayerPrefsDeletesEveryKey) {
    StorageManager* s = Create<StorageManager>("Storage");
    s->SetPlayerName("Bo");
    // A key that the storage manager's setters here do not write, so the test shows that the whole
    // store is emptied and not just the manager's own keys.
    PlayerPrefs::SetString("FlushDeviceConfig", "1");
    s->ClearPlayerPrefs();
    EXPECT_EQ(m_Prefs->Count(), 0u);
    // Reads 0 and not 1, because the launch is counted when the manager is created and clearing
    // does not count it again.
    EXPECT_EQ(s->GameLaunchCount(), 0);
}

TEST_F(StorageManagerTest, PlayerPrefsBoolUsesTheDefaultOnlyWhenAbsent) {
    struct Case {
        const char* name;
        int stored;  // -1: absent, -2: a string "1"
        bool fallback;
        bool expected;
    };
    // In the last three cases the fallback is true but the result is false: a present key is
    // judged by its integer value, and neither 0, 2 nor the text "1" counts as the integer 1.
    const Case cases[] = {{"absent, default true", -1, true, true}, {"absent, default false", -1, false, false},
                          {"1", 1, false, true},                    {"0", 0, true, false},
                          {"2", 2, true, false},                    {"text \"1\"", -2, true, false}};
    for (const Case& c : cases) {
        // Removes the previous case's value, so that the absent cases really find no key.
        PlayerPrefs::DeleteKey("flag");
        if (c.stored == -2) PlayerPrefs::SetString("flag", "1");
        else if (c.stored >= 0) PlayerPrefs::SetInt("flag", c.stored);
        EXPECT_EQ(PlayerPrefsBool::GetBool("flag", c.fallback), c.expected) << c.name;
    }
    PlayerPrefsBool::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 1);
    PlayerPrefsBool::SetBool("flag", false);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 0);
}

TEST_F(StorageManagerTest, ASecondStorageManagerRemovesItselfWithoutCountingALaunch) {
    StorageManager* first = Create<StorageManager>("Storage");
    // The returned pointer is ignored on purpose, since the second manager removes itself; the
    // first stays the instance and the launch count stays at 1.
    Create<StorageManager>("Storage (2)");
    EXPECT_EQ(StorageManager::Instance(), first);
    EXPECT_EQ(first->GameLaunchCount(), 1);
}

}  // namespace
