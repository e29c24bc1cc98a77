// How rewards reach the balance: the split over icons, the counters' numbers and show modes, and
// the reward ledger that settles a flight a crash interrupted, without losing or doubling coins.
#include <gtest/gtest.h>

#include <numeric>

#include "economy/CoinSender.h"
#include "economy/CollectableEarnMessage.h"
#include "economy/CollectableManager.h"
#include "economy/CollectableText.h"
#include "economy/CollectableUpdater.h"
#include "economy/RewardLedger.h"
#include "economy/RewardSender.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "harness/GameHarness.h"
#include "screens/Button_ClaimMoney_RV_1.h"
#include "screens/Screen_LevelCompletedReward.h"
#include "screens/Screen_LevelFailedwithRevive.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "services/StorageManager.h"
#include "ui/ExtendedButton_RV.h"
#include "ui/MenuManager.h"

using namespace CorvaneSDKSlim;

namespace {

TEST(CollectableText, BigNumbersAreShortenedToThousandsAndMillions) {
    struct Case {
        int value;
        const char* text;
    };
    // Values below 10000 stay plain. From there the number is divided by a thousand or a million
    // and rounded to four significant digits without trailing zeros: 123456 is 123.456 and becomes
    // 123.5k, and 99999 is 99.999, which rounds up to 100k.
    for (const Case& c : {Case{-5, "-5"}, Case{0, "0"}, Case{9999, "9999"}, Case{10000, "10k"}, Case{12000, "12k"},
                          Case{12340, "12.34k"}, Case{99999, "100k"}, Case{100000, "100k"}, Case{123456, "123.5k"},
                          Case{1000000, "1M"}, Case{1500000, "1.5M"}, Case{12345678, "12.35M"}, Case{123456789, "123.5M"}})
        EXPECT_EQ(CollectableText::ShortNumber(c.value), c.text) << c.value;
    // The last argument switches the shortening on; an empty format writes the number alone.
    EXPECT_EQ(CollectableText::Write("{0}", 9999, true), "9999");
    EXPECT_EQ(CollectableText::Write("{0}", 10000, true), "10k");
    EXPECT_EQ(CollectableText::Write("+{0} coins", 10000, false), "+10000 coins");
    EXPECT_EQ(CollectableText::Write("", 10000, true), "10k");
}

TEST(RewardSplit, IconsCarryEqualSharesAndTheLastTheRemainder) {
    struct Case {
        bool fixed;
        int sendAmount, itemCost, maxAmount, amount;
        int icons, share, last;
    };
    // In the first case 150 / 10 asks for 15 icons, the cap leaves 12, each carries 150 / 12 = 12
    // and the last takes 150 - 11 * 12 = 18. With 100 over 7 the share is 14 and the last icon
    // carries 100 - 84 = 16.
    for (const Case& c : {Case{false, 0, 10, 12, 150, 12, 12, 18},  // derived, capped
                          Case{false, 0, 10, 12, 5, 1, 5, 5},       // less than one icon's worth: one icon
                          Case{false, 0, 0, 12, 150, 1, 150, 150},  // no cost per icon: one icon
                          Case{true, 10, 0, 0, 150, 10, 15, 15},
                          Case{true, 7, 0, 0, 100, 7, 14, 16},
                          Case{true, 0, 0, 0, 150, 0, 0, 0}}) {     // nothing flies: credited at once
        const int n = RewardSender::IconCount(c.fixed, c.sendAmount, c.itemCost, c.maxAmount, c.amount);
        ASSERT_EQ(n, c.icons) << c.amount;
        if (n == 0) continue;
        EXPECT_EQ(RewardSender::IconValue(c.amount, n, 0), c.share);
        EXPECT_EQ(RewardSender::IconValue(c.amount, n, n - 1), c.last);
        int sum = 0;
        for (int i = 0; i < n; ++i) sum += RewardSender::IconValue(c.amount, n, i);
        EXPECT_EQ(sum, c.amount);
    }
    // The cap holds for a fixed count too, even when there are fewer coins than icons.
    EXPECT_EQ(RewardSender::IconCount(true, 500, 0, 0, 10), RewardSender::kMaxIcons);
}

TEST(CounterShowModes, EachModeKeepsItsSideOfTheChange) {
    using M = eCollectableReceiveShowMode;
    struct Case {
        M mode;
        int earn, shown;
    };
    // A change on the wrong side of the mode yields 0, and one that passes keeps its sign.
    for (const Case& c : {Case{M::OnIncreaseAmount, 150, 150}, Case{M::OnIncreaseAmount, -150, 0}, Case{M::OnDecreaseAmount, 150, 0},
                          Case{M::OnDecreaseAmount, -150, -150}, Case{M::Both, -150, -150}, Case{M::Both, 150, 150},
                          Case{M::None, 150, 0}})
        EXPECT_EQ(CollectableUpdater::AmountToShow(c.mode, c.earn), c.shown);
    ReceiveBurstAnimData burst;
    burst.ItemCost = 10;
    burst.MaxAmount = 15;
    // One icon per ItemCost of change, ignoring the sign and rounding down, held between 1 and
    // MaxAmount: 3 / 10 is raised to 1, 45 / 10 gives 4, and 5000 / 10 = 500 is cut to 15.
    EXPECT_EQ(CollectableUpdater::BurstCount(burst, 3), 1);
    EXPECT_EQ(CollectableUpdater::BurstCount(burst, -45), 4);
    EXPECT_EQ(CollectableUpdater::BurstCount(burst, 5000), 15);
}

TEST(ResultScreenRules, ProgressCountsFromThePreviousItemsLevel) {
    EXPECT_FLOAT_EQ(Screen_LevelCompletedReward::Progress(5, 5, 1), 1.0f);
    // The arguments are the level, the item's level and the previous item's level: (3 - 1) / (5 -
    // 1) = 0.5.
    EXPECT_FLOAT_EQ(Screen_LevelCompletedReward::Progress(3, 5, 1), 0.5f);
    EXPECT_FLOAT_EQ(Screen_LevelCompletedReward::Progress(2, 6, 0), 1.0f / 3.0f);
    // Both items at one level leave a span of 0; the bar then counts as full instead of dividing
    // by it.
    EXPECT_FLOAT_EQ(Screen_LevelCompletedReward::Progress(4, 4, 4), 1.0f);
}

TEST(ResultScreenRules, ReviveTimeShowsWholeSecondsRoundedUp) {
    struct Case {
        float left;
        const char* text;
    };
    for (const Case& c : {Case{10, "10"}, Case{9.99f, "10"}, Case{9.0f, "9"}, Case{0.4f, "1"}, Case{0, "0"}, Case{-0.1f, "0"}})
        EXPECT_EQ(Screen_LevelFailedwithRevive::ReviveTimeText(c.left), c.text) << c.left;
}

TEST(ResultScreenRules, TheNeedlesSectorIsFoundBetweenDescendingAngles) {
    // Six edges bound five sectors, sector i running from angles[i] down to angles[i + 1]. A
    // shared edge belongs to the earlier sector, so 36 is in sector 0.
    const std::vector<float> angles{60, 36, 12, -12, -36, -60};
    struct Case {
        float angle;
        int sector;
    };
    // Angles given as 0 to 360 are brought to the signed range first: 300 is -60 and falls in
    // sector 4, 359 is -1 and falls in sector 2. Outside the outer edges the answer is -1.
    for (const Case& c : {Case{60, 0}, Case{40, 0}, Case{36, 0}, Case{20, 1}, Case{0, 2}, Case{-20, 3}, Case{-60, 4},
                          Case{300, 4}, Case{359, 2}, Case{70, -1}, Case{-61, -1}})
        EXPECT_EQ(Button_ClaimMoney_RV_1::SectorOf(angles, c.angle), c.sector) << c.angle;
}

// Each test gets its own game, built before the test body runs. The accessors look the singletons
// up on every call, so no pointer is kept here.
class RewardLedgerTest : public ::testing::Test {
protected:
    testing_harness::GameHarness m_Game;
    StorageManager& Storage() { return *StorageManager::Instance(); }
    RewardLedger& Ledger() { return CollectableManager::Instance()->Ledger(); }
};

TEST_F(RewardLedgerTest, ACrashAtAnyStepOfAFlightSettlesToTheFullRewardOnce) {
    // The record "R B V" as a crash left it, the balance as stored, the balance after start-up.
    struct Case {
        const char* record;
        int stored, settled;
        const char* when;
    };
    // R is what is still to be paid, B the balance the record knows, V the share now landing. With
    // V at 0 the result is the stored balance plus R: 12 + 138 = 150, which keeps a purchase
    // spent. With V set it is B + R whatever is stored: 50 + 150 = 200 both before and after the
    // 12 reached the balance, so that share is not paid twice.
    for (const Case& c : {Case{"150 50 0", 50, 200, "before the first icon landed"},
                          Case{"150 50 12", 50, 200, "a landing noted, the balance not yet written"},
                          Case{"150 50 12", 62, 200, "a landing written, its share not yet taken off"},
                          Case{"150 50 12", 999, 200, "the landing's write is the only one that can be missing"},
                          Case{"138 62 0", 62, 200, "between two landings"},
                          Case{"138 62 0", 12, 150, "a purchase of 50 between landings, not yet noted"}}) {
        // The balance goes in before the record, since a balance change updates an open record, as
        // the next test shows, and could alter the one being tested.
        Storage().SetCollectable(eCollectableType::Coin, c.stored);
        engine::PlayerPrefs::SetString("PendingReward_Coin", c.record);
        Ledger().Recover();
        EXPECT_EQ(Storage().GetCollectable(eCollectableType::Coin), c.settled) << c.when;
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("PendingReward_Coin")) << c.when;
        Ledger().Recover();
        EXPECT_EQ(Storage().GetCollectable(eCollectableType::Coin), c.settled) << c.when << ": settled twice";
    }
}

TEST_F(RewardLedgerTest, LandingsAndPurchasesKeepTheRecordCurrent) {
    const RewardLedger::Account coins{false, eCollectableType::Coin};
    Storage().SetCollectable(eCollectableType::Coin, 100);
    Ledger().Begin(coins, 60);
    Ledger().Credit(coins, 20);
    // The first credit made the balance 120 and left 40 to pay, so 70 is 120 less the 50 spent.
    // The record has to follow, or a recovery would start from a balance that no longer exists.
    Storage().SetCollectable(eCollectableType::Coin, 70);  // a purchase of 50 mid-flight
    RewardLedger::Pending p;
    ASSERT_TRUE(RewardLedger::Read("Coin", p));
    EXPECT_EQ(p.Remaining, 40);
    EXPECT_EQ(p.Balance, 70);
    EXPECT_EQ(p.Landing, 0);
    // The last share brings what remains to 0, which removes the record.
    Ledger().Credit(coins, 40);
    EXPECT_EQ(Storage().GetCollectable(eCollectableType::Coin), 110);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PendingReward_Coin"));
}

TEST_F(RewardLedgerTest, TheCounterFollowsTheBalanceAndBurstsOnlyOnGains) {
    m_Game.Frames(3);
    auto* counter = CollectableManager::Instance()->DefaultCollectableTarget(eCollectableType::Coin);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->ValueText()->GetText(), "0");  // the configured initial value, nothing stored
    // The text is read without running a frame, so the counter has to be told of the change from
    // within SetCollectable.
    Storage().SetCollectable(eCollectableType::Coin, 3);
    EXPECT_EQ(counter->ValueText()->GetText(), "3");
    EXPECT_EQ(counter->LastBurstIcons(), 1);
    Storage().SetCollectable(eCollectableType::Coin, 1);
    EXPECT_EQ(counter->ValueText()->GetText(), "1");
    EXPECT_EQ(counter->LastBurstIcons(), 0);  // spending plays no burst on a gains-only counter
    Storage().SetCollectable(eCollectableType::Coin, 12345);
    EXPECT_EQ(counter->ValueText()->GetText(), "12345");  // no text format: plain
}

}  // namespace

namespace {

TEST_F(RewardLedgerTest, TheOlderCoinSenderFliesToTheHudTargetAndCreditsTheOlderKey) {
    // The flag sits on the config instance and not on this fixture, so the last line of the test
    // sets it back.
    CorvaneSDKSlim::GameConfig::Instance()->HUD.IsUseCollectables = false;
    m_Game.Frames(5);
    GameManager::Instance()->SimulateLevelCompleted();
    m_Game.Seconds(0.5f);
    auto* screen = MenuManager::Instance()->GetMenuScreen<Screen_LevelCompletedReward>();
    auto* sender = screen->ClaimGroup()->ClaimButton()->GetSceneObject().GetComponent<CoinSender>();
    ASSERT_NE(sender, nullptr);
    sender->SetCoins(100);
    EXPECT_EQ(sender->Label()->GetText(), "100");
    int calls = 0;
    ASSERT_TRUE(sender->SendCoins([&] { ++calls; }));
    EXPECT_EQ(sender->FlyingIcons(), 1);  // launched one after another
    ASSERT_TRUE(m_Game.Until([&] { return calls > 0; }, 5));
    // The callback reports the whole flight once, not each icon.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CoinsAmount", 0), 100);
    EXPECT_EQ(Storage().CoinsAmount(), 100);
    // The older path keeps its balance under CoinsAmount alone; writing Coin as well would put the
    // same reward in both balances.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coin"));
    CorvaneSDKSlim::GameConfig::Instance()->HUD.IsUseCollectables = true;
}

}  // namespace

namespace {

TEST_F(RewardLedgerTest, TheUniversalSenderAndTheEarnMessageServeWorldRewards) {
    m_Game.Frames(3);
    CollectableManager& manager = *CollectableManager::Instance();
    EXPECT_TRUE(manager.SendCollectables(eCollectableType::Coin, 40, eCollectableSendAnimType::Default, engine::Vec3(100, 500, 0), true));
    EXPECT_LT(Storage().GetCollectable(eCollectableType::Coin), 40);  // flying, not yet credited in full
    ASSERT_TRUE(m_Game.Until([&] { return Storage().GetCollectable(eCollectableType::Coin) == 40; }, 5));

    CollectableEarnMessage* message = manager.ShowEarnMessage(eCollectableType::Coin, 12345, eCollectableEarnMessageAnimType::Default,
                                                              engine::Vec3(0, 1, 0));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageText()->GetText(), "+12.35k");
    EXPECT_TRUE(message->IsShowing());
    m_Game.Seconds(2);
    // The message object is only deactivated, not destroyed, which is why the pointer can still be
    // read here.
    EXPECT_FALSE(message->GetSceneObject().ActiveSelf()) << "the message went back to its pool";
}

}  // namespace
