#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/ShopManager.h"
#include "engine/app/Application.h"
#include "framework/DuelGame.h"
#include "services/StorageManager.h"

using CorvaneSDKSlim::DuelGame;
using CorvaneSDKSlim::StorageManager;

namespace {

// The real game over a preference file on disk, booted twice: everything the shop knows must
// come back from the store alone.
class ShopReboot : public ::testing::Test {
protected:
    void SetUp() override {
        m_Prefs = std::filesystem::temp_directory_path() /
                  ("duel-shop-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db");
        std::filesystem::remove(m_Prefs);
    }
    void TearDown() override {
        m_Game.reset();
        std::filesystem::remove(m_Prefs);
    }
    ShopManager& Boot() {
        m_Game.reset();
        CorvaneSDKSlim::DuelGameOptions o;
        o.PrefsPath = m_Prefs;
        m_Game = std::make_unique<DuelGame>(o);
        m_Game->App().StepFrames(2);
        return *ShopManager::Instance();
    }
    static const ItemData& Weapon(ShopManager& i_Shop, int i_Index) {
        return i_Shop.GetItems(eItemType::Weapon)[static_cast<size_t>(i_Index)];
    }
    static std::vector<std::pair<int, int>> Deck(ShopManager& i_Shop) {
        std::vector<std::pair<int, int>> deck;
        for (const ItemData* w : i_Shop.GetDeckedItems(eItemType::Weapon)) deck.emplace_back(w->Index, w->DeckPosition());
        return deck;
    }

    std::filesystem::path m_Prefs;
    std::unique_ptr<DuelGame> m_Game;
};

TEST_F(ShopReboot, OwnershipSelectionVideosAndAFullDeckComeBackAfterARestart) {
    ShopManager* shop = &Boot();
    // First launch: the owned weapons with index 0 to 7 at their own slots (index 1 comes later).
    const std::vector<std::pair<int, int>> first{{0, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}};
    EXPECT_EQ(Deck(*shop), first);

    // A bought skin and weapon, a video towards another, and the bought weapon placed in slot 1.
    const std::string skin = shop->GetItems(eItemType::Skin)[3].Name;
    shop->UnlockItem(shop->GetItems(eItemType::Skin)[3]);
    const int bought = 10;
    const int watched = 17;
    EXPECT_FALSE(Weapon(*shop, watched).OnAdWatched()) << "two videos needed";
    shop->OpenShop(eItemType::Weapon);
    shop->UnlockItem(Weapon(*shop, bought));
    EXPECT_TRUE(shop->CanChangeDeck);
    shop->AddItemToDeck(Weapon(*shop, bought), 1);
    shop->CloseSelectionDeck();
    const std::vector<std::pair<int, int>> full{{0, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {bought, 1}};
    ASSERT_EQ(Deck(*shop), full);

    // A restart loads the catalogue afresh: only what the store holds carries over.
    shop = &Boot();
    EXPECT_EQ(Deck(*shop), full) << "a full deck stays as stored";
    EXPECT_TRUE(Weapon(*shop, bought).IsUnlocked());
    EXPECT_FALSE(Weapon(*shop, watched).IsUnlocked());
    EXPECT_EQ(Weapon(*shop, watched).WatchedAds(), 1);
    EXPECT_EQ(shop->GetSelectedItem(eItemType::Skin)->Name, skin);
    EXPECT_EQ(shop->GetSelectedItem(eItemType::Weapon)->Index, bought);
    EXPECT_FALSE(shop->CanChangeDeck);

    // Taking two out leaves six: the next launch rebuilds the first-level deck from what is owned.
    shop->RemoveItemFromDeck(Weapon(*shop, bought));
    shop->RemoveItemFromDeck(Weapon(*shop, 4));
    shop = &Boot();
    EXPECT_EQ(Deck(*shop), first);
    EXPECT_EQ(StorageManager::Instance()->GameLaunchCount(), 3);
}

}  // namespace
