// The shop screen on the real game, reached through the welcome screen's buttons: every slot
// state, buying with enough and too few coins, unlocking with a video, placing a weapon in the
// deck, selecting a skin that dresses the fighter, and the bottom bar.
#include "economy/ShopScreenFixture.h"

#include <algorithm>

#include "combat/AI.h"
#include "combat/Skin.h"
#include "economy/SkinSelector.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "services/AdsManager.h"

namespace {

using namespace shop_test;
using eState = ShopItem::eState;

std::string TextOf(ShopItem& i_Slot, const char* i_Child) {
    engine::SceneObject* o = i_Slot.GetSceneObject().FindDeep(i_Child);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "(none)";
}
bool ChildShown(ShopItem& i_Slot, const char* i_Child) {
    engine::SceneObject* o = i_Slot.GetSceneObject().FindDeep(i_Child);
    return o && o->ActiveInHierarchy();
}

TEST_F(ShopScreenTest, SlotStatesFollowTheStoredLevelTheMethodAndOwnership) {
    struct Case {
        int level;
        const char* weapon;
        eState state;
        const char* shows;  // the child that says why
    };
    const Case cases[] = {
        {4, "Football", eState::Locked, "Locked Button Root"},   // owned from level 4, shown unlocked from 5
        {5, "Football", eState::Unlocked, "Preview"},
        {6, "ClusterGrenade", eState::Locked, "Locked Button Root"},
        {7, "ClusterGrenade", eState::Money, "Money Root"},
        {6, "Mase", eState::Ads, "Ads Root"},
        {6, "RPG", eState::Locked, "Locked Button Root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + " at level " + std::to_string(c.level));
        Storage().SetCurrentLevel(c.level);
        Shop().OpenShop(eItemType::Weapon);
        m_Game->Seconds(0.4f);
        ShopItem* slot = SlotOf(c.weapon);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->State, c.state);
        EXPECT_TRUE(ChildShown(*slot, c.shows));
        EXPECT_EQ(ChildShown(*slot, "Fade"), c.state != eState::Unlocked);
        EXPECT_EQ(TextOf(*slot, "Level Text"), "Level " + std::to_string(slot->Item->RequiredLevel + 1));
        Shop().CloseShop();
        m_Game->Seconds(0.4f);
    }
}

TEST_F(ShopScreenTest, DeckedWeaponsStayOutOfTheGridAndTheComingSoonTabFollowsTheLast) {
    OpenShopAt(6, eItemType::Weapon);
    for (const ItemData* decked : Shop().GetDeckedItems(eItemType::Weapon)) EXPECT_EQ(SlotOf(decked->Name), nullptr) << decked->Name;
    int soon = 0;
    for (ShopItem* s : ShownSlots()) soon += s->State == eState::ComingSoon ? 1 : 0;
    EXPECT_EQ(soon, 3);
    // The tab after the five used rarities is the coming-soon one; the seventh stays hidden.
    EXPECT_TRUE(Shown("Tab 5"));
    EXPECT_FALSE(Shown("Tab 6"));
}

TEST_F(ShopScreenTest, BuyingWithEnoughCoinsTakesThemAndOwnsTheWeapon) {
    Storage().SetCoinsAmount(300);
    OpenShopAt(7, eItemType::Weapon);
    const ItemData& grenade = Weapon("ClusterGrenade");
    ASSERT_TRUE(TapSlot("ClusterGrenade"));
    EXPECT_EQ(Storage().CoinsAmount(), 50);
    EXPECT_TRUE(grenade.IsUnlocked());
    EXPECT_EQ(SlotOf("ClusterGrenade")->State, eState::Unlocked);
    // A bought weapon waits for its deck slot.
    EXPECT_TRUE(Shop().CanChangeDeck);
    EXPECT_TRUE(Shown("Shop Selection"));
    // A second tap on the owned weapon buys nothing again.
    Shop().CloseSelectionDeck();
    ASSERT_TRUE(TapSlot("ClusterGrenade"));
    EXPECT_EQ(Storage().CoinsAmount(), 50);
}

TEST_F(ShopScreenTest, TooFewCoinsChangeNothingAndThePriceShowsWhy) {
    Storage().SetCoinsAmount(249);
    OpenShopAt(7, eItemType::Weapon);
    ShopItem* slot = SlotOf("ClusterGrenade");
    ASSERT_NE(slot, nullptr);
    auto* price = slot->GetSceneObject().FindDeep("Price Text")->GetComponent<engine::Text>();
    EXPECT_GT(price->GetColor().r, price->GetColor().g + 0.3f);  // red while short
    ASSERT_TRUE(TapSlot("ClusterGrenade"));
    EXPECT_EQ(Storage().CoinsAmount(), 249);
    EXPECT_FALSE(Weapon("ClusterGrenade").IsUnlocked());
    EXPECT_EQ(slot->State, eState::Money);
    EXPECT_FALSE(Shop().CanChangeDeck);
    // Coins arriving while the shop is open turn the price white.
    Storage().SetCoinsAmount(250);
    EXPECT_FLOAT_EQ(price->GetColor().g, 1.0f);
}

TEST_F(ShopScreenTest, AVideoUnlocksTheWeaponWithoutCoinsAndIsRecorded) {
    Storage().SetCoinsAmount(40);
    ASSERT_TRUE(m_Game->Until([] { return AdsManager::Instance()->IsRewardVideoLoaded(); }, 40.0f));
    OpenShopAt(6, eItemType::Weapon);
    const ItemData& mase = Weapon("Mase");
    ASSERT_TRUE(TapSlot("Mase"));
    ASSERT_TRUE(m_Game->Until([&] { return mase.IsUnlocked(); }, 20.0f));
    m_Game->Frames(2);
    EXPECT_EQ(Storage().CoinsAmount(), 40);
    EXPECT_EQ(mase.WatchedAds(), 1);
    ASSERT_TRUE(Shop().LastUnlockedRVItem().has_value());
    EXPECT_EQ(Shop().LastUnlockedRVItem()->Name, "Mase");
    EXPECT_EQ(SlotOf("Mase")->State, eState::Unlocked);
}

TEST_F(ShopScreenTest, APickedWeaponTakesTheTappedDeckSlotAndTheOldOneReturnsToTheGrid) {
    OpenShopAt(6, eItemType::Weapon);
    const ItemData& football = Weapon("Football");
    const ItemData* leaving = Shop().DeckItemAt(2);
    ASSERT_NE(leaving, nullptr);
    const size_t deckSize = Shop().GetDeckedItems(eItemType::Weapon).size();
    ASSERT_TRUE(TapSlot("Football"));
    ASSERT_TRUE(Shop().CanChangeDeck);
    EXPECT_TRUE(DeckSlot(5)->IsShaking());
    EXPECT_TRUE(Shown("Selection Button"));

    Reveal(DeckSlot(2)->GetSceneObject());
    ASSERT_TRUE(Tap("Deck Slot 2"));
    EXPECT_FALSE(Shop().CanChangeDeck);
    EXPECT_TRUE(football.IsInDeck());
    EXPECT_EQ(football.DeckPosition(), 2);
    EXPECT_FALSE(leaving->IsInDeck());
    EXPECT_EQ(Shop().GetDeckedItems(eItemType::Weapon).size(), deckSize);
    EXPECT_EQ(DeckSlot(2)->Item, &football);
    EXPECT_FALSE(DeckSlot(5)->IsShaking());
    EXPECT_FALSE(Shown("Shop Selection"));
    EXPECT_EQ(SlotOf("Football"), nullptr);
    EXPECT_NE(SlotOf(leaving->Name), nullptr);
}

TEST_F(ShopScreenTest, ClosingTheSelectionLeavesTheDeckAsItWas) {
    OpenShopAt(6, eItemType::Weapon);
    const ItemData* before = Shop().DeckItemAt(2);
    ASSERT_TRUE(TapSlot("Football"));
    ASSERT_TRUE(Tap("Selection Close Button"));
    EXPECT_FALSE(Shop().CanChangeDeck);
    EXPECT_FALSE(DeckSlot(2)->IsShaking());
    Reveal(DeckSlot(2)->GetSceneObject());
    ASSERT_TRUE(Tap("Deck Slot 2"));
    EXPECT_EQ(Shop().DeckItemAt(2), before);
    EXPECT_FALSE(Weapon("Football").IsInDeck());
}

TEST_F(ShopScreenTest, ASelectedSkinDressesThePlayersFighterAndTheSelectedOneClosesTheShop) {
    OpenShopAt(5, eItemType::Skin);
    ShopItem* ninja = SlotOf("Ninja");
    ASSERT_NE(ninja, nullptr);
    EXPECT_EQ(ninja->State, eState::Unlocked);
    EXPECT_EQ(SlotOf("Pirate")->State, eState::Locked);
    ASSERT_TRUE(TapSlot("Ninja"));
    EXPECT_EQ(Shop().GetSelectedItem(eItemType::Skin)->Name, "Ninja");
    EXPECT_TRUE(ChildShown(*ninja, "Frame Selected"));
    EXPECT_FALSE(ChildShown(*SlotOf("Classic"), "Frame Selected"));
    EXPECT_TRUE(ShopOpen());
    ASSERT_TRUE(TapSlot("Ninja"));  // the selected one again
    m_Game->Seconds(0.5f);
    EXPECT_FALSE(ShopOpen());

    ASSERT_TRUE(Tap("Tap To Start Button"));
    m_Game->Seconds(6.0f);  // past match-making: both fighters stand on the arena
    std::vector<SkinSelector*> dressers;
    m_Game->Scene().FindComponents(dressers, false);
    SkinSelector* dresser = nullptr;
    SkinSelector* opponent = nullptr;
    for (SkinSelector* s : dressers) (s->GetComponent<AI>() ? opponent : dresser) = s;
    ASSERT_NE(dresser, nullptr);
    ASSERT_NE(dresser->ActiveSkin(), nullptr);
    EXPECT_EQ(dresser->ActiveSkin()->Name(), "Ninja");
    EXPECT_TRUE(dresser->GetSceneObject().FindDeep("Shirt_Ninja")->ActiveSelf());
    EXPECT_FALSE(dresser->GetSceneObject().FindDeep("Skin_Classic")->ActiveSelf());
    // The opponent wears the look of the level (the fifth piece on level 5), whatever the shop says.
    ASSERT_NE(opponent, nullptr);
    ASSERT_NE(opponent->ActiveSkin(), nullptr);
    EXPECT_EQ(opponent->ActiveSkin(), opponent->Skins()[4]);
}

TEST_F(ShopScreenTest, TheBottomBarSwitchesKindsAndGoesHome) {
    OpenShopAt(5, eItemType::Weapon);
    EXPECT_TRUE(Shown("Battle Deck"));
    EXPECT_TRUE(engine::UiTestDriver::FindActive("Shop Weapons Button")->FindDeep("Highlight")->ActiveSelf());
    ASSERT_TRUE(Tap("Shop Skins Button"));
    m_Game->Seconds(0.4f);
    EXPECT_EQ(Shop().ActiveShop(), eItemType::Skin);
    EXPECT_FALSE(Shown("Battle Deck"));
    EXPECT_NE(SlotOf("Ninja"), nullptr);
    EXPECT_TRUE(engine::UiTestDriver::FindActive("Shop Skins Button")->FindDeep("Highlight")->ActiveSelf());
    ASSERT_TRUE(Tap("Shop Home Button"));
    m_Game->Seconds(0.5f);
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(MenuManager::Instance()->IsScreenOpened("Screen_Welcome"));
    // Listed once however often it was switched, so one close closes it.
    EXPECT_EQ(std::count(MenuManager::Instance()->OpenedScreens.begin(), MenuManager::Instance()->OpenedScreens.end(), "Screen_Shop"), 0);
}

}  // namespace

namespace {

using namespace shop_test;

// A weapon already in the deck placed in another slot swaps with that slot's weapon, so the deck
// never loses a card nor holds one twice.
TEST_F(ShopScreenTest, PlacingADeckedWeaponElsewhereSwapsTheTwo) {
    const ItemData* a = Shop().DeckItemAt(3);
    const ItemData* b = Shop().DeckItemAt(6);
    ASSERT_TRUE(a && b);
    const size_t size = Shop().GetDeckedItems(eItemType::Weapon).size();
    Shop().PlaceInDeckSlot(*a, 6);
    EXPECT_EQ(Shop().DeckItemAt(6), a);
    EXPECT_EQ(Shop().DeckItemAt(3), b);
    EXPECT_EQ(Shop().GetDeckedItems(eItemType::Weapon).size(), size);
    Shop().PlaceInDeckSlot(*a, 6);  // where it already is: nothing changes
    EXPECT_EQ(Shop().DeckItemAt(6), a);
    EXPECT_EQ(Shop().DeckItemAt(3), b);
}

}  // namespace
