// The staged shop tour: shown on every weapon-shop opening while the tutorial runs (its type by
// the stored level), advanced by a slot and then a deck-slot tap, ended for good by the shop's
// close button in the weapon shop; the skin shop never shows or ends it.
#include "economy/ShopScreenFixture.h"
#include "screens/TutorialController_v2.h"

namespace {

using namespace shop_test;

class ShopTourTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        engine::PlayerPrefs::SetInt(TutorialManager::k_IsTutorialActiveKey, 0);
    }
    TutorialManager& Tour() { return *TutorialManager::Instance(); }
    TutorialController_v2* Overlay() { return Screen()->GetSceneObject().GetComponentInChildren<TutorialController_v2>(true); }
    // The first owned weapon the grid shows.
    ShopItem* OwnedSlot() {
        for (ShopItem* s : ShownSlots())
            if (s->State == ShopItem::eState::Unlocked) return s;
        return nullptr;
    }
};

TEST_F(ShopTourTest, TheTourWalksFromPickingToTheDeckToClosingAndEndsForGood) {
    // Level 2's arena gives the weapon at index 1, which the tour after it places in the deck.
    Shop().GetItems(eItemType::Weapon)[1].UnlockItem();
    OpenShopAt(3, eItemType::Weapon);
    ASSERT_TRUE(Tour().IsTutorialActive());
    EXPECT_TRUE(Shown("Tutorial"));
    EXPECT_EQ(Overlay()->TutorialType(), eTutorialType::RPG);
    EXPECT_TRUE(Shown("Hint Pick"));
    EXPECT_FALSE(Shown("Hint Deck"));
    EXPECT_FALSE(Screen()->ScrollList()->Vertical());  // the list holds still meanwhile

    ShopItem* owned = OwnedSlot();
    ASSERT_NE(owned, nullptr);
    const ItemData* picked = owned->Item;
    ASSERT_TRUE(Tap(owned->GetSceneObject().Name()));
    EXPECT_EQ(Tour().CurrentStage(), eTutorialStage::Stage_2);
    EXPECT_TRUE(Shown("Hint Deck"));
    EXPECT_FALSE(Shown("Hint Pick"));
    ASSERT_TRUE(Tap("Deck Slot 4"));
    EXPECT_EQ(Tour().CurrentStage(), eTutorialStage::Stage_3);
    EXPECT_TRUE(Shown("Hint Close"));
    EXPECT_EQ(Shop().DeckItemAt(4), picked);

    ASSERT_TRUE(Tap("Close Button"));
    m_Game->Seconds(0.5f);
    EXPECT_FALSE(Tour().IsTutorialActive());
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(std::count(MenuManager::Instance()->OpenedScreens.begin(), MenuManager::Instance()->OpenedScreens.end(),
                         "Screen_Shop"),
              0);

    // Afterwards the weapon shop opens bare and taps move no stage.
    ASSERT_TRUE(Tap("Weapons Shop Button"));
    m_Game->Seconds(0.5f);
    EXPECT_FALSE(Shown("Tutorial"));
    const eTutorialStage stage = Tour().CurrentStage();
    ASSERT_TRUE(Tap(OwnedSlot()->GetSceneObject().Name()));
    EXPECT_EQ(Tour().CurrentStage(), stage);
}

TEST_F(ShopTourTest, BeforeLevelThreeTheTourIsTheHammerOneAndReopeningStartsItOver) {
    OpenShopAt(2, eItemType::Weapon);
    EXPECT_EQ(Overlay()->TutorialType(), eTutorialType::Hammer);
    EXPECT_TRUE(Shown("Hint Pick"));
    Tour().CallNextStage();
    EXPECT_TRUE(Shown("Hint Deck"));
    // The weapons button of the open weapon shop opens it again: the tour shows its first hint.
    ASSERT_TRUE(Tap("Shop Weapons Button"));
    m_Game->Frames(3);
    EXPECT_TRUE(Shown("Hint Pick"));
    EXPECT_FALSE(Shown("Hint Deck"));
}

TEST_F(ShopTourTest, TheSkinShopNeitherShowsNorEndsTheTour) {
    OpenShopAt(3, eItemType::Skin);
    EXPECT_FALSE(Shown("Tutorial"));
    ASSERT_TRUE(Tap("Close Button"));
    m_Game->Seconds(0.5f);
    EXPECT_TRUE(Tour().IsTutorialActive());
    // Switching to weapons from the bottom bar brings the overlay.
    ASSERT_TRUE(Tap("Skins Shop Button"));
    m_Game->Seconds(0.5f);
    ASSERT_TRUE(Tap("Shop Weapons Button"));
    m_Game->Frames(3);
    EXPECT_TRUE(Shown("Hint Pick"));
}

}  // namespace
