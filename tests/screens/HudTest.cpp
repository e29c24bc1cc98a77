#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <string>

#include "aiming/InputManager.h"
#include "combat/AI.h"
#include "combat/HealthItem.h"
#include "combat/HealthManager.h"
#include "combat/Player.h"
#include "combat/StaticString.h"
#include "damage/DismembermentManager.h"
#include "economy/ShopManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "harness/GameHarness.h"
#include "screens/HUDManager.h"
#include "screens/HowToPlay.h"
#include "screens/MatchMaking.h"
#include "screens/MatchMakingItem.h"
#include "screens/PopText.h"
#include "screens/ProgressBar.h"
#include "services/StorageManager.h"
#include "weapons/WeaponButton.h"
#include "weapons/WeaponSelectionManager.h"

using CorvaneSDKSlim::GameConfig;
using CorvaneSDKSlim::GameManager;
using CorvaneSDKSlim::StorageManager;

namespace {
// The real game booted headless; a level is started the way the welcome screen's tap does.
class HudGame : public ::testing::Test {
protected:
    testing_harness::GameHarness game{11};
    HUDManager* hud = nullptr;

    void SetUp() override {
        game.Frames(3);
        hud = HUDManager::Instance();
        ASSERT_NE(hud, nullptr);
    }
    MatchMaking& Panel() { return *hud->GetMatchMaking(); }
    Level* Arena() { return LevelManager::Instance()->CurrentLevelStructure(); }
    WeaponSelectionManager& Bar() { return *hud->WeaponManager(); }
    float StartDelay() { return GameConfig::Instance()->GamePlay.MatchMakingParameters.StartGameDelay; }
    bool Shown(const char* i_Name) { return engine::UiTestDriver::FindActive(i_Name) != nullptr; }

    void StartLevel() { GameManager::Instance()->StartGame(); }
    // Start, let the list come to rest, and wait out the pause before the duel.
    void StartDuel() {
        StartLevel();
        ASSERT_TRUE(game.Until([&] { return Panel().SelectedItem() != nullptr; }, 10)) << "the list never came to rest";
        game.Seconds(StartDelay() + 0.05f);
    }
    std::vector<bool> VisibleButtons() {
        std::vector<bool> out;
        for (WeaponButton* b : Bar().Buttons()) out.push_back(b->GetSceneObject().ActiveSelf());
        return out;
    }
};

// The list spins, glides to rest with one panel centred, and that panel's opponent is the one
// the enemy bar shows; after the pause the panel closes and the duel's bars and hint appear.
TEST_F(HudGame, MatchMakingSnapsToTheCentredPanelThenStartsTheDuel) {
    StartLevel();
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().FindPlayerText()->GetText(), "FINDING OPPONENT");
    EXPECT_EQ(GameplayController::Instance()->CurrentGameState(), eGameplayState::Waiting);
    EXPECT_FALSE(Shown("Player Health"));
    EXPECT_FALSE(Bar().IsShown());
    for (MatchMakingItem* item : Panel().Items()) {
        const int rank = std::stoi(item->RankText()->GetText());
        EXPECT_GE(rank, MatchMakingItem::kMinRank);
        EXPECT_LE(rank, MatchMakingItem::kMaxRank);
    }
    game.Frames(10);
    EXPECT_EQ(Panel().SelectedItem(), nullptr) << "still spinning";

    ASSERT_TRUE(game.Until([&] { return Panel().SelectedItem() != nullptr; }, 10));
    MatchMakingItem* chosen = Panel().SelectedItem();
    EXPECT_TRUE(Panel().Scroll()->IsAtRest());
    EXPECT_EQ(&chosen->GetSceneObject(), Panel().Scroll()->CenteredItem());
    EXPECT_EQ(Panel().FindPlayerText()->GetText(), "OPPONENT FOUND");
    HealthItem* enemy = hud->HealthManager()->AIHealthItem();
    EXPECT_EQ(enemy->CharacterName()->GetText(), chosen->NameText()->GetText());
    EXPECT_EQ(enemy->CharacterIcon()->GetSprite(), chosen->CharacterImage()->GetSprite());
    EXPECT_EQ(enemy->FlagIcon()->GetSprite(), chosen->FlagIcon()->GetSprite());
    EXPECT_TRUE(Panel().IsOpen()) << "the pause before the duel";

    game.Seconds(StartDelay() + 0.05f);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_TRUE(Shown("Player Health"));
    EXPECT_TRUE(Shown("AI Health"));
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_TRUE(Shown("How To Play")) << "level 1 shows the hint";
}

// Losing while the list still spins closes the panel, and no duel starts afterwards.
TEST_F(HudGame, LevelEndingDuringTheSpinClosesThePanel) {
    StartLevel();
    game.Frames(5);
    GameManager::Instance()->GameOver(true);
    EXPECT_FALSE(Panel().IsOpen());
    game.Seconds(StartDelay() + 4);
    EXPECT_EQ(Panel().SelectedItem(), nullptr);
    EXPECT_FALSE(Shown("Player Health"));
    EXPECT_FALSE(Bar().IsShown());
}

// The bars follow the fighters' health, a killing blow larger than the health left included.
TEST_F(HudGame, HealthBarsFollowTheFightersHealth) {
    StorageManager::Instance()->SetPlayerName("Zoë <b>");
    StorageManager::Instance()->SetPlayerFlagSpiteIndex(3);
    StartDuel();
    HealthItem* mine = hud->HealthManager()->PlayerHealthItem();
    HealthItem* theirs = hud->HealthManager()->AIHealthItem();
    EXPECT_EQ(mine->CharacterName()->GetText(), "Zoë <b>") << "shown as typed";
    EXPECT_EQ(mine->FlagIcon()->GetSprite()->Name(), GameConfig::Instance()->GamePlay.MatchMakingParameters.Flags[3].name);
    EXPECT_EQ(mine->CharacterIcon()->GetSprite()->Name(), "Portrait/Classic");
    EXPECT_FLOAT_EQ(mine->GetProgressBar()->Progress(), 1);

    Arena()->Player()->DismemberedManager()->HealthReduction(30, false);
    EXPECT_FLOAT_EQ(mine->GetProgressBar()->Progress(), 0.7f);
    EXPECT_FLOAT_EQ(mine->GetProgressBar()->ProgressBarImage()->FillAmount(), 0.7f);
    Arena()->AI()->DismemberedManager()->HealthReduction(130, false);
    EXPECT_FLOAT_EQ(theirs->GetProgressBar()->Progress(), -0.3f) << "passed on below zero";
    EXPECT_FLOAT_EQ(theirs->GetProgressBar()->ProgressBarImage()->FillAmount(), 0);

    // The win hides the bars; the next level's reset fills them again.
    game.Seconds(1.2f);
    EXPECT_FALSE(Shown("AI Health"));
    GameManager::Instance()->ResetGame();
    EXPECT_FLOAT_EQ(theirs->GetProgressBar()->Progress(), 1);
}

TEST_F(HudGame, PlayerWithoutANameIsYouAndAnUnknownFlagShowsNone) {
    StorageManager::Instance()->SetPlayerFlagSpiteIndex(999);
    StartDuel();
    HealthItem* mine = hud->HealthManager()->PlayerHealthItem();
    EXPECT_EQ(mine->CharacterName()->GetText(), "You");
    EXPECT_EQ(mine->FlagIcon()->GetSprite(), nullptr);
}

// First level: the deck opens with shop cards 0 and 6, and the bar reveals one button per throw
// (first, then second, then all three, recording the tutorial as done). The tap arms the player's
// fighter through the level and hands the turn to the aiming.
TEST_F(HudGame, FirstLevelRevealsOneButtonPerThrowAndTheChoiceArmsThePlayer) {
    const std::vector<const ItemData*> shop = ShopManager::Instance()->GetDeckedItems(eItemType::Weapon);
    ASSERT_GE(shop.size(), 7u);
    StartDuel();
    EXPECT_EQ(VisibleButtons(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Bar().Buttons()[0]->ButtonItemData(), shop[0]);
    EXPECT_EQ(Bar().Buttons()[1]->ButtonItemData(), shop[6]);
    EXPECT_EQ(Bar().Buttons()[0]->WeaponImage()->GetSprite()->Name(), shop[0]->RewardSprite.name);
    const ItemData* waiting = Bar().Deck().front();

    ASSERT_TRUE(engine::UiTestDriver::Tap("Weapon Button 1"));
    game.Frames(engine::UiTestDriver::FramesFor(0));
    EXPECT_EQ(Arena()->Player()->WeaponType(), shop[0]->m_WeaponType);
    EXPECT_NE(Arena()->Player()->HeldThrowable(), nullptr);
    EXPECT_FALSE(Bar().IsShown());
    EXPECT_EQ(GameplayController::Instance()->CurrentGameState(), eGameplayState::PlayerTurn);
    EXPECT_EQ(hud->Tutorial()->TutorialText()->GetText(), StaticString::DragAndRelease);
    EXPECT_EQ(Bar().Buttons()[0]->ButtonItemData(), waiting) << "the tapped button takes the front card";
    EXPECT_EQ(Bar().Deck().back(), shop[0]) << "the chosen card goes to the back";

    Player::OnPlayerThrown.InvokeSafe();
    Bar().WeaponManagerVisibility(true);
    EXPECT_EQ(VisibleButtons(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(StorageManager::Instance()->WeaponSelectionTutorial()) << "still pending";
    Player::OnPlayerThrown.InvokeSafe();
    Bar().WeaponManagerVisibility(true);
    EXPECT_EQ(VisibleButtons(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(StorageManager::Instance()->WeaponSelectionTutorial()) << "recorded as done";
}

// Later levels with exactly four decked weapons: three distinct cards and one waiting; each tap
// swaps the tapped card with the waiting one, so the bar always shows three distinct weapons.
TEST_F(HudGame, StandardDeckOfFourSwapsTheTappedCardWithTheWaitingOne) {
    StorageManager::Instance()->SetCurrentLevel(2);
    std::vector<const ItemData*> decked = ShopManager::Instance()->GetDeckedItems(eItemType::Weapon);
    for (size_t i = 4; i < decked.size(); ++i) ShopManager::Instance()->RemoveItemFromDeck(*decked[i]);
    decked.resize(4);
    StartDuel();
    EXPECT_EQ(VisibleButtons(), (std::vector<bool>{true, true, true}));
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::set<const ItemData*> shown;
        for (WeaponButton* b : Bar().Buttons()) shown.insert(b->ButtonItemData());
        ASSERT_EQ(shown.size(), 3u);
        ASSERT_EQ(Bar().Deck().size(), 1u);
        EXPECT_EQ(shown.count(Bar().Deck().front()), 0u);
        const int slot = round % 3;
        const ItemData* tapped = Bar().Buttons()[static_cast<size_t>(slot)]->ButtonItemData();
        const ItemData* waiting = Bar().Deck().front();
        Bar().SetWeapon(*tapped, slot);
        EXPECT_EQ(Bar().Buttons()[static_cast<size_t>(slot)]->ButtonItemData(), waiting);
        EXPECT_EQ(Bar().Deck().front(), tapped);
        EXPECT_EQ(Arena()->Player()->WeaponType(), tapped->m_WeaponType);
        Bar().WeaponManagerVisibility(true);
    }
}

// Later levels deal from a shuffled copy of the whole battle deck; a chosen card goes to the
// back and comes to a button again only once every card ahead of it has been dealt.
TEST_F(HudGame, StandardDeckDealsEveryCardOnceBeforeAChosenOneReturns) {
    StorageManager::Instance()->SetCurrentLevel(2);
    const std::vector<const ItemData*> decked = ShopManager::Instance()->GetDeckedItems(eItemType::Weapon);
    ASSERT_GE(decked.size(), 5u);
    StartDuel();
    std::multiset<const ItemData*> all(Bar().Deck().begin(), Bar().Deck().end());
    for (WeaponButton* b : Bar().Buttons()) all.insert(b->ButtonItemData());
    EXPECT_EQ(all, std::multiset<const ItemData*>(decked.begin(), decked.end())) << "three dealt, the rest waiting";

    const size_t waiting = Bar().Deck().size();
    const ItemData* chosen = Bar().Buttons()[1]->ButtonItemData();
    Bar().SetWeapon(*chosen, 1);
    // The waiting cards ahead of it are dealt one per tap; the tap after the last of them deals it.
    for (size_t tap = 1; tap <= waiting; ++tap) {
        for (WeaponButton* b : Bar().Buttons()) ASSERT_NE(b->ButtonItemData(), chosen) << "back after " << tap - 1 << " taps";
        Bar().WeaponManagerVisibility(true);
        Bar().SetWeapon(*Bar().Buttons()[0]->ButtonItemData(), 0);
    }
    EXPECT_EQ(Bar().Buttons()[0]->ButtonItemData(), chosen) << "dealt again once all " << waiting - 1 << " ahead of it were";
}

// The opponents' ranks span 2 to 99, both ends included.
TEST_F(HudGame, OpponentRanksStayWithinTwoToNinetyNine) {
    MatchMakingItem* item = Panel().Items().front();
    int lowest = 1000, highest = -1;
    for (int i = 0; i < 3000; ++i) {
        item->Randomize();
        const int rank = std::stoi(item->RankText()->GetText());
        lowest = std::min(lowest, rank);
        highest = std::max(highest, rank);
    }
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 99);
}

// The how-to-play hint comes with the duel of the first level only.
TEST_F(HudGame, TheHintShowsOnlyWhenTheFirstLevelsDuelStarts) {
    for (const auto& [level, shown] : {std::pair{2, false}, std::pair{1, true}}) {
        SCOPED_TRACE(level);
        StorageManager::Instance()->SetCurrentLevel(level);
        StartLevel();
        EXPECT_FALSE(Shown("How To Play")) << "not while the opponent is found";
        ASSERT_TRUE(game.Until([&] { return Panel().SelectedItem() != nullptr; }, 10));
        game.Seconds(StartDelay() + 0.05f);
        EXPECT_EQ(Shown("How To Play"), shown);
        GameManager::Instance()->GameOver(true);
        GameManager::Instance()->ResetGame();
        game.Seconds(1.5f);
    }
}

// The full-screen "Input" area feeds the input manager: a drag on it aims the armed fighter and
// the release throws.
TEST_F(HudGame, DragOnTheInputAreaAimsAndThrows) {
    StartDuel();
    ASSERT_TRUE(engine::UiTestDriver::Tap("Weapon Button 1"));
    game.Frames(engine::UiTestDriver::FramesFor(0));
    int thrown = 0;
    Player::OnPlayerThrown.Subscribe(&thrown, [&] { ++thrown; });
    engine::UiTestDriver::Drag({270, 500}, {170, 700}, 10);
    game.Frames(6);
    EXPECT_TRUE(CorvaneSDKSlim::InputManager::Instance()->IsInputDown());
    EXPECT_TRUE(Arena()->Player()->IsAiming());
    game.Frames(engine::UiTestDriver::FramesFor(10));
    Player::OnPlayerThrown.UnsubscribeAll(&thrown);
    EXPECT_FALSE(CorvaneSDKSlim::InputManager::Instance()->IsInputDown());
    EXPECT_EQ(thrown, 1);
    EXPECT_FALSE(Shown("How To Play")) << "the release hides the hint";
}

// The banner pops and resets when switched on; switched off it never shows, though its text changes.
TEST_F(HudGame, TurnBannerPopsOnlyWhenSwitchedOn) {
    auto& params = GameConfig::Instance()->Menus.PopUpTextParameters;
    const PopUpTextParameters saved = params;
    engine::Text* banner = hud->GetPopText()->GetText();
    hud->ChangePopText(GameplayController::kEnemyTurnText);
    hud->PlayPopText();
    EXPECT_TRUE(hud->GetPopText()->IsShown());
    EXPECT_EQ(banner->GetText(), "ENEMY TURN");
    game.Seconds(params.PunchDuration + params.ReturnDuration + 0.1f);
    EXPECT_FALSE(hud->GetPopText()->IsShown());
    EXPECT_EQ(hud->GetPopText()->GetTransform().LocalScale(), engine::Vec3(1));

    params.UsePopText = false;
    hud->ChangePopText(GameplayController::kPlayerTurnText);
    hud->PlayPopText();
    EXPECT_FALSE(hud->GetPopText()->IsShown());
    EXPECT_EQ(banner->GetText(), "PLAYER TURN");
    params = saved;
}

}  // namespace
