// The random-cash button on the real game: its range label, a video that pays a whole number of
// coins within the range through the flying icons, and the button offered again once they landed.
#include <gtest/gtest.h>

#include "economy/CollectableSender.h"
#include "economy/RandomCashButton.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "harness/GameHarness.h"
#include "services/StorageManager.h"
#include "ui/ExtendedButton_RV.h"

namespace {

engine::SceneObject* Element(engine::Scene& i_Scene, const char* i_Name, engine::SceneObject* i_Parent, engine::Vec2 i_Size) {
    engine::SceneObject* o = i_Scene.CreateObject(i_Name, i_Parent);
    auto* r = o->AddComponent<engine::RectTransform>();
    r->SetSizeDelta(i_Size);
    return o;
}

TEST(RandomCashButton, AVideoPaysAWholeNumberWithinTheRangeThenTheButtonIsOfferedAgain) {
    EXPECT_EQ(RandomCashButton::RangeText(50, 100), "50-100$");
    testing_harness::GameHarness game;
    game.Frames(3);
    engine::Scene& scene = game.Scene();
    engine::SceneObject* canvas = scene.Find("CollectablesCanvas");
    ASSERT_NE(canvas, nullptr);
    // The three children exist before RandomCashButton is added, because the label is read
    // straight afterwards with no frame in between: the button has to find Range Text and fill it
    // while it is being added.
    engine::SceneObject* button = Element(scene, "Random Cash", canvas, {400, 160});
    button->AddComponent<engine::Image>()->SetSprite("UI/White");
    Element(scene, "Range Text", button, {400, 60})->AddComponent<engine::Text>();
    Element(scene, "Coin Text", button, {300, 60})->AddComponent<engine::Text>();
    Element(scene, "Coin Icon", button, {60, 60});
    auto* rv = button->AddComponent<CorvaneSDKSlim::ExtendedButton_RV>();
    button->AddComponent<CollectableSender>();
    auto* cash = button->AddComponent<RandomCashButton>();
    EXPECT_EQ(scene.Find("Range Text")->GetComponent<engine::Text>()->GetText(), "50-100$");

    // Sum of the rewards of the finished rounds; the balance is compared with this plus the newest
    // reward.
    int paid = 0;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(game.Until([&] { return rv->IsInteractable(); }, 40)) << "round " << round;
        ASSERT_TRUE(engine::UiTestDriver::Tap("Random Cash"));
        // LastReward still holds the previous round's value until a new reward is drawn, but that
        // cannot end the wait early. If round 0 paid 70, the balance and paid are both 70 while
        // the condition asks for 140; a new reward of 60 is met once the balance reaches 130, when
        // the whole sum has been credited.
        ASSERT_TRUE(game.Until([&] { return cash->LastReward() > 0 && CorvaneSDKSlim::StorageManager::Instance()->CoinsAmount() == paid + cash->LastReward(); }, 15));
        EXPECT_GE(cash->LastReward(), 50);
        EXPECT_LE(cash->LastReward(), 100);
        paid += cash->LastReward();
    }
}

}  // namespace
