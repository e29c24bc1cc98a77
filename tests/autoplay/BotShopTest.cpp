/*
 * Plays seeded duels with and without the shopping bot and checks that separate accounts of the
 * same money agree: the balance watched frame by frame, the shopper's own totals and the sums over
 * the duel results. The last test plays nothing: it sends hand-made results through the JSON line
 * and into the lab report's text.
 */
#include <gtest/gtest.h>

#include "autoplay/AutoplaySession.h"
#include "autoplay/BotShopper.h"
#include "autoplay/LabReport.h"
#include "economy/ItemData.h"
#include "engine/app/Application.h"
#include "framework/DuelGame.h"
#include "services/StorageManager.h"

namespace {

// From level 7 the cluster grenade (250 coins) is for sale; two won levels pay for it.
TEST(BotShopTest, TheBotBuysAnAffordableWeaponPutsItInTheDeckAndCoinsFallOnlyByItsPurchases) {
    AutoplayOptions o;
    o.Seed = 1;
    o.Levels = 4;
    o.FirstLevel = 7;
    o.BotShop = true;
    AutoplaySession session(o);
    // -1 means no balance has been seen yet, so the first frame only sets the baseline. Only drops
    // are summed: balances of 300, 50 and 200 would leave fallen at 250.
    int lastCoins = -1, fallen = 0;
    // The hook must be in place before Run, and it sees one balance per frame. A reward and a
    // purchase in the same frame would show only as their net change, and fallen would no longer
    // match the prices.
    session.Game().App().AddHook(engine::FrameStage::EndOfFrame, [&](float) {
        const int coins = CorvaneSDKSlim::StorageManager::Instance()->CoinsAmount();
        if (lastCoins >= 0 && coins < lastCoins) fallen += lastCoins - coins;
        lastCoins = coins;
    });
    std::vector<DuelResult> duels;
    const auto outcome = session.Run([&](const DuelResult& d) { duels.push_back(d); });
    ASSERT_EQ(outcome, AutoplaySession::eOutcome::Completed) << session.Problem();
    const BotShopper* shopper = session.Shopper();
    ASSERT_NE(shopper, nullptr);
    // Without at least one purchase the comparisons below would hold trivially, zero against zero.
    ASSERT_GE(shopper->Purchases(), 1);
    int prices = 0;
    for (const ItemData* item : shopper->Bought()) {
        prices += item->RequiredMoney;
        EXPECT_TRUE(item->IsUnlocked()) << item->Name;
        EXPECT_TRUE(item->IsInDeck()) << item->Name;
    }
    EXPECT_EQ(shopper->DeckChanges(), shopper->Purchases());
    EXPECT_EQ(fallen, prices);
    EXPECT_EQ(shopper->CoinsPaid(), prices);
    // A purchase credited to no duel, or to two, would make these sums differ from the shopper's
    // totals.
    int purchases = 0, deckChanges = 0, spent = 0;
    for (const DuelResult& d : duels) {
        EXPECT_TRUE(d.Shopping);
        purchases += d.Purchases;
        deckChanges += d.DeckChanges;
        spent += d.CoinsSpent;
    }
    EXPECT_EQ(purchases, shopper->Purchases());
    EXPECT_EQ(deckChanges, shopper->DeckChanges());
    EXPECT_EQ(spent, prices);
}

TEST(BotShopTest, WithoutShoppingNoBotShopsAndTheLinesCarryNoEconomy) {
    AutoplayOptions o;
    o.Seed = 2;
    AutoplaySession session(o);
    std::vector<std::string> lines;
    session.Run([&](const DuelResult& d) { lines.push_back(d.ToJsonLine()); });
    EXPECT_EQ(session.Shopper(), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // The key has to be absent altogether, not present with a zero.
    EXPECT_EQ(lines[0].find("purchases"), std::string::npos);
}

TEST(BotShopTest, ShoppingLinesRoundTripAndTheLabReportsTheEconomy) {
    DuelResult a;
    a.Winner = DuelResult::eWinner::Player;
    a.Turns = 3;
    a.Shopping = true;
    a.CoinsEarned = 300;
    a.CoinsSpent = 250;
    a.Purchases = 1;
    a.DeckChanges = 1;
    DuelResult back;
    ASSERT_TRUE(DuelResult::FromJsonLine(a.ToJsonLine(), back));
    EXPECT_TRUE(back.Shopping);
    EXPECT_EQ(back.CoinsEarned, 300);
    EXPECT_EQ(back.CoinsSpent, 250);
    EXPECT_EQ(back.Purchases, 1);
    EXPECT_EQ(back.DeckChanges, 1);

    DuelResult b = a;
    b.CoinsEarned = 100;
    b.CoinsSpent = 0;
    b.Purchases = 0;
    b.DeckChanges = 0;
    // Expected averages: (300 + 100) / 2 = 200.0 coins earned, (250 + 0) / 2 = 125.0 spent, and 2
    // levels over 1 purchase = 2.00.
    std::vector<LabDuel> duels(2);
    duels[0].Played = duels[1].Played = true;
    duels[0].Result = a;
    duels[1].Result = b;
    const std::string text = LabReport(duels).Text(1);
    EXPECT_NE(text.find("coins per level: 200.0 earned, 125.0 spent"), std::string::npos) << text;
    EXPECT_NE(text.find("levels per purchase: 2.00 (1 purchases)"), std::string::npos) << text;
    EXPECT_NE(text.find("deck changes: 1"), std::string::npos) << text;
    EXPECT_NE(text.find("--bot-shop"), std::string::npos) << text;

    // The coin figures stay non-zero here, so it is the Shopping flag that decides whether the
    // economy lines appear.
    duels[0].Result.Shopping = duels[1].Result.Shopping = false;
    EXPECT_EQ(LabReport(duels).Text(1).find("coins per level"), std::string::npos);
}

}  // namespace
