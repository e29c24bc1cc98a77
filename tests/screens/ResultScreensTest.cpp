// The result screens on the real game: a won level pays its coins through the flying icons
// (declined, or claimed through the video at the needle's multiplier), a complete item replaces
// the claim, a lost level restarts with a tap, the revive counts down, and every screen hands
// back to the state machine. Rewards are credited exactly once whatever interrupts their flight.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "economy/CollectableManager.h"
#include "economy/CollectableSender.h"
#include "economy/ShopManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/EventSystem.h"
#include "framework/DuelGame.h"
#include "framework/GameManager.h"
#include "harness/GameHarness.h"
#include "screens/Button_ClaimMoney_RV_1.h"
#include "screens/HUDManager.h"
#include "screens/Screen_LevelCompletedReward.h"
#include "screens/Screen_LevelFailed.h"
#include "screens/Screen_LevelFailedwithRevive.h"
#include "services/AdsManager.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton_RV.h"
#include "ui/MenuManager.h"

using namespace CorvaneSDKSlim;

namespace {

// These accessors fetch the singletons on every call and keep no reference, so they still work
// after a test destroys one game and boots another. Coins() and StoredLevel() read StorageManager,
// so assertions compare the stored values and not a screen's text.
GameManager& Game() { return *GameManager::Instance(); }
MenuManager& Menus() { return *MenuManager::Instance(); }
int Coins() { return StorageManager::Instance()->CoinsAmount(); }
int StoredLevel() { return StorageManager::Instance()->CurrentLevel(); }

// A missing object or one without a Button gives false, so this can be polled before the screen
// exists. Being interactable is not enough: the button must also be tappable at that moment.
bool Pressable(const char* i_Name) {
    engine::SceneObject* o = engine::UiTestDriver::FindActive(i_Name);
    const engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->IsInteractable() && engine::UiTestDriver::IsTappable(i_Name);
}

class ResultScreensTest : public ::testing::Test {
protected:
    // Held by pointer so that a test can drop this game early and boot its own, as the quit test
    // does.
    void SetUp() override { m_Game = std::make_unique<testing_harness::GameHarness>(); }

    // Waits for the button before pressing it, so callers need not know its fade or delay. FAIL
    // and ASSERT_TRUE leave only this function, not the calling test, which runs on with the
    // failure recorded.
    void Tap(const char* i_Name) {
        // The limit of 40 seconds leaves room for the video buttons, which become pressable only
        // once the first video has loaded.
        if (!m_Game->Until([&] { return Pressable(i_Name); }, 40)) {
            engine::SceneObject* o = engine::UiTestDriver::FindActive(i_Name);
            const engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
            engine::Vec2 at; engine::UiTestDriver::CenterOf(i_Name, at);
            // The raycast at the button's centre puts into the message the name of whatever
            // receives the pointer there, which tells a covered button from a disabled one.
            auto* hit = engine::UiSystem::Current()->Events().Raycast(at);
            FAIL() << i_Name << " never became pressable: found " << (o != nullptr) << " interactable " << (b && b->IsInteractable()) << " hit " << (hit ? hit->Name() : "none") << " state " << (int)Game().GameState;
        }
        ASSERT_TRUE(engine::UiTestDriver::Tap(i_Name));
        m_Game->Frames(engine::UiTestDriver::FramesFor(0));
    }
    // Wins the stored level and waits for the reward screen's opening fade.
    Screen_LevelCompletedReward& Win() {
        m_Game->Frames(5);
        Game().SimulateLevelCompleted();
        auto* screen = Menus().GetMenuScreen<Screen_LevelCompletedReward>();
        // EXPECT_TRUE and not ASSERT_TRUE, because the fatal form needs a function returning void.
        // If the screen never opens, the failure is recorded and the test continues with the
        // returned screen.
        EXPECT_TRUE(m_Game->Until([] { return Menus().IsScreenOpened("Screen_LevelCompletedReward"); }, 2));
        return *screen;
    }
    bool UntilIdle(float i_Seconds = 10) {
        // The state alone is not enough, since it can turn Idle while a result screen is still
        // open. The screen count makes the wait last until at most one screen is left.
        return m_Game->Until([] { return Game().GameState == eGameState::Idle && Menus().OpenedScreens.size() <= 1; }, i_Seconds);
    }
    // Steps until the balance moves off its start and stays below the full reward.
    bool UntilPartlyPaid(int i_From, int i_Full) {
        // Both bounds are strict: from 0 with a full reward of 150, a balance of 1 to 149 passes.
        // A reward that lands whole in one step never matches, and the wait fails.
        return m_Game->Until([&] { return Coins() > i_From && Coins() < i_From + i_Full; }, 5);
    }

    std::unique_ptr<testing_harness::GameHarness> m_Game;
};

TEST_F(ResultScreensTest, NoThanksFliesTheCoinsInSharesThenTheNextLevelLoads) {
    Screen_LevelCompletedReward& screen = Win();
    EXPECT_EQ(engine::UiTestDriver::FindActive("Title Level")->GetComponent<engine::Text>()->GetText(), "LEVEL 1");
    // The stored level has moved on to 2 while the title still names level 1, the one just won.
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(screen.NoThanksSender()->Label()->GetText(), "150$ is enough");
    EXPECT_EQ(ChildRefs::Find<engine::Text>(*screen.ClaimGroup(), "Coin Text")->GetText(), "300");  // 150 x the starting 2
    EXPECT_FALSE(Pressable("No Thanks Button"));  // it fades in after its delay
    Tap("No Thanks Button");
    std::set<int> seen;
    ASSERT_TRUE(m_Game->Until(
        [&] {
            // Each poll records the balance, and 150 is the last value added. Three distinct
            // values therefore mean that at least two others came first, for example 0 and a
            // partial sum.
            seen.insert(Coins());
            return Coins() == 150;
        },
        5));
    EXPECT_GE(seen.size(), 3u) << "the coins arrived in one step";
    EXPECT_TRUE(screen.GetSceneObject().ActiveInHierarchy());  // closes half a second after the last icon
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(HUDManager::Instance()->LevelText()->GetText(), "LEVEL 2");
    EXPECT_FALSE(Menus().IsScreenOpened("Screen_LevelCompletedReward"));
}

TEST_F(ResultScreensTest, TheNeedleChangesTheMultiplierAndTheVideoPaysBaseTimesIt) {
    Screen_LevelCompletedReward& screen = Win();
    Button_ClaimMoney_RV_1& claim = *screen.ClaimGroup();
    // The first video loads some seconds after start-up.
    ASSERT_TRUE(m_Game->Until([] { return Pressable("Claim Button"); }, 40));
    std::set<int> multipliers;
    for (int i = 0; i < 90; ++i) {
        m_Game->Frames(1);
        // The amount on the label is compared on every frame, so it has to follow the needle at
        // once and not only when the button is pressed.
        multipliers.insert(claim.MoneyMultiplier());
        EXPECT_EQ(engine::UiTestDriver::FindActive("Coin Group Reward")->GetComponentInChildren<engine::Text>()->GetText(),
                  std::to_string(claim.MultipliedAmount()));
    }
    EXPECT_GE(multipliers.size(), 2u) << "the needle never left its sector";
    Tap("Claim Button");
    // Read after the tap, because the needle keeps moving until then and an earlier reading could
    // belong to another sector.
    const int paid = claim.MultipliedAmount();
    // The base of 150 times 2, 3 or 5 gives 300, 450 or 750.
    EXPECT_TRUE(paid == 300 || paid == 450 || paid == 750) << paid;
    m_Game->Seconds(1);
    EXPECT_EQ(claim.MultipliedAmount(), paid) << "the needle moved while the video played";
    ASSERT_TRUE(UntilIdle(15));
    EXPECT_EQ(Coins(), paid);
}

TEST_F(ResultScreensTest, AResetOrAClosedScreenMidFlightCreditsTheRestOnce) {
    for (const bool reset : {true, false}) {
        // Both passes share one game, so the balance carries over: the first goes from 0 to 150,
        // the second from 150 to 300.
        const int before = Coins();
        SCOPED_TRACE(reset ? "reset" : "closed");
        StorageManager::Instance()->SetCurrentLevel(1);  // level 2 would offer its item instead
        Screen_LevelCompletedReward& screen = Win();
        Tap("No Thanks Button");
        ASSERT_TRUE(UntilPartlyPaid(before, 150));
        if (reset)
            Game().ResetGame();
        else
            screen.GetSceneObject().SetActive(false);
        // No frame runs between the interruption and this check, so the unpaid rest must be
        // credited within the ResetGame() or SetActive(false) call itself.
        EXPECT_EQ(Coins(), before + 150) << (reset ? "reset" : "closed");
        // Three more seconds give any icon still in flight time to land, which would push the
        // balance past the full reward.
        m_Game->Seconds(3);
        EXPECT_EQ(Coins(), before + 150) << (reset ? "reset" : "closed") << ": icons still landing";
        if (!reset) Game().ResetGame();
        m_Game->Frames(3);
    }
}

TEST_F(ResultScreensTest, ASecondSendWhileFlyingIsRefused) {
    Screen_LevelCompletedReward& screen = Win();
    Tap("No Thanks Button");
    ASSERT_TRUE(UntilPartlyPaid(0, 150));
    int calls = 0;
    // The first send is still in flight here. The refused one must neither add a second 150 nor
    // keep its callback, which is why the count is checked only after everything has settled.
    EXPECT_FALSE(screen.NoThanksSender()->Send([&] { ++calls; }));
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(calls, 0);
}

TEST_F(ResultScreensTest, AQuitMidFlightIsSettledAtTheNextStartOnce) {
    const auto prefs = std::filesystem::temp_directory_path() / "duel-result-screens-quit.db";
    // The -wal and -shm files are what SQLite keeps beside a database in write-ahead mode. They go
    // together with it, so that no balance from an earlier run leaks in.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
    auto boot = [&] {
        DuelGameOptions o;
        o.PrefsPath = prefs;
        return std::make_unique<DuelGame>(o);
    };
    // The fixture's game goes first, so that the singletons answer for the booted one.
    m_Game.reset();
    {
        // The quit is the end of this block: the game is destroyed there with the icons still
        // flying.
        auto game = boot();
        game->App().StepFrames(5);
        Game().SimulateLevelCompleted();
        ASSERT_TRUE(game->App().StepUntil([] { return Pressable("No Thanks Button"); }, 600));
        engine::UiTestDriver::Tap("No Thanks Button");
        ASSERT_TRUE(game->App().StepUntil([] { return Coins() > 0; }, 300));
        // Guards the scenario: with all 150 already paid there would be nothing left to settle,
        // and the checks below would prove nothing.
        ASSERT_LT(Coins(), 150);
    }
    // The first start must add the missing rest; the second shows that the settlement is not
    // repeated.
    for (int run = 0; run < 2; ++run) {
        auto game = boot();
        game->App().StepFrames(2);
        EXPECT_EQ(Coins(), 150) << "start-up " << run + 1;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
}

TEST_F(ResultScreensTest, WinningAnItemsLevelOffersTheItemInsteadOfTheClaim) {
    StorageManager::Instance()->SetCurrentLevel(2);
    Game().ResetGame();
    Screen_LevelCompletedReward& screen = Win();
    ASSERT_NE(screen.CurrentItemToFill(), nullptr);
    ASSERT_EQ(screen.CurrentItemToFill()->RequiredLevel, 2);
    // The level just won equals the item's RequiredLevel, so the fill is complete: 1.0 here,
    // "100%" on the label below.
    EXPECT_FLOAT_EQ(screen.FillProgression(), 1.0f);
    // The claim is blocked as soon as the screen opens, before the complete view takes its place.
    EXPECT_FALSE(screen.ClaimGroup()->ClaimButton()->Interactable());
    ASSERT_TRUE(m_Game->Until([&] { return screen.IsCompleteViewShown(); }, 3));
    EXPECT_EQ(ChildRefs::Find<engine::Text>(screen, "Fill Progression Text")->GetText(), "100%");
    EXPECT_EQ(engine::UiTestDriver::FindActive("Claim RV Button"), nullptr);
    EXPECT_EQ(engine::UiTestDriver::FindActive("No Thanks Button"), nullptr);
    Tap("Lose Skin Button");
    ASSERT_TRUE(UntilIdle());
    // Giving the item up pays nothing, not even the base 150.
    EXPECT_EQ(Coins(), 0);
    // Level 2 won with the shop tutorial pending: the welcome screen and the weapon shop follow.
    EXPECT_TRUE(Menus().IsScreenOpened("Screen_Welcome") || Menus().Find("Screen_Welcome")->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(ShopManager::Instance()->ActiveShop(), eItemType::Weapon);
}

TEST_F(ResultScreensTest, ASkinToFillShowsItsShopPortrait) {
    // Level 7 is the pirate skin's level; skins carry no reward picture of their own.
    StorageManager::Instance()->SetCurrentLevel(7);
    Game().ResetGame();
    Screen_LevelCompletedReward& screen = Win();
    ASSERT_NE(screen.CurrentItemToFill(), nullptr);
    ASSERT_EQ(screen.CurrentItemToFill()->ItemType, eItemType::Skin);
    // The expected name comes from the item itself, so the test does not depend on which skin the
    // level offers.
    const std::string portrait = screen.CurrentItemToFill()->ShopSprite.name;
    for (const char* name : {"Reward Skin Fill", "Reward Skin Fill Complete"})
        EXPECT_EQ(ChildRefs::Find<engine::Image>(screen, name)->GetSprite()->Name(), portrait) << name;
}

TEST_F(ResultScreensTest, TheItemsVideoUnlocksItAndPaysTwiceTheBase) {
    StorageManager::Instance()->SetCurrentLevel(2);
    Game().ResetGame();
    Screen_LevelCompletedReward& screen = Win();
    ASSERT_TRUE(m_Game->Until([&] { return screen.IsCompleteViewShown(); }, 3));
    // Copied before the tap, so the last check does not depend on what CurrentItemToFill() points
    // to once the next level has loaded.
    const ItemData item = *screen.CurrentItemToFill();
    Tap("Get Skin Button");
    ASSERT_TRUE(UntilIdle(15));
    // Twice the base of 150.
    EXPECT_EQ(Coins(), 300);
    EXPECT_TRUE(item.IsUnlocked());
}

TEST_F(ResultScreensTest, ALostLevelRestartsWithATap) {
    m_Game->Frames(5);
    Game().SimulateLevelFailed();
    ASSERT_TRUE(m_Game->Until([] { return Menus().IsScreenOpened("Screen_LevelFailed"); }, 2));
    EXPECT_EQ(engine::UiTestDriver::FindActive("Level ID")->GetComponent<engine::Text>()->GetText(), "LEVEL 1");
    Tap("Tap To Restart");
    // The restart resets the state within the tap's own frames; the wait after it is for the
    // screens to close.
    EXPECT_EQ(Game().GameState, eGameState::Idle);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ResultScreensTest, TheReviveCountsDownInWholeSecondsThenTheLevelIsOver) {
    m_Game->Frames(5);
    Game().SimulateLevelFailedWithRevive();
    auto* screen = Menus().GetMenuScreen<Screen_LevelFailedwithRevive>();
    ASSERT_TRUE(screen->GetSceneObject().ActiveInHierarchy());
    auto text = [] { return engine::UiTestDriver::FindActive("Revive Time")->GetComponent<engine::Text>()->GetText(); };
    EXPECT_EQ(text(), "10");
    // The label rounds the remaining time up. After 0.5 s, 9.5 are left and it shows 10; after 1.5
    // s, 8.5 left show 9; after 9.5 s, 0.5 left show 1. Sampling at half seconds stays clear of
    // the moments when the number changes.
    m_Game->Seconds(0.5f);
    EXPECT_EQ(text(), "10");
    // A pop belongs to a change of the number, so the opening "10" does not count as one.
    EXPECT_EQ(screen->TextPops(), 0);
    m_Game->Seconds(1.0f);
    EXPECT_EQ(text(), "9");
    EXPECT_EQ(screen->TextPops(), 1);
    m_Game->Seconds(8.0f);
    EXPECT_EQ(text(), "1");
    ASSERT_TRUE(m_Game->Until([] { return Game().GameState == eGameState::Idle; }, 2)) << "the countdown's end is game over";
    EXPECT_EQ(screen->TextPops(), 10);  // 10 -> 9 ... 1 -> 0
}

TEST_F(ResultScreensTest, TheReviveVideoContinuesTheLevel) {
    // The first video loads some seconds after start-up, longer than the countdown.
    ASSERT_TRUE(m_Game->Until([] { return AdsManager::Instance()->IsRewardVideoLoaded(); }, 40));
    Game().SimulateLevelFailedWithRevive();
    auto* screen = Menus().GetMenuScreen<Screen_LevelFailedwithRevive>();
    Tap("Revive Button");
    // The tap stops the countdown, so the level cannot run out while the video plays.
    EXPECT_FALSE(screen->IsCountdownPlaying());
    // Taken before the video ends; a value above zero shows that the revive, not the end of the
    // countdown, decided the outcome.
    const float left = screen->SecondsLeft();
    ASSERT_TRUE(m_Game->Until([] { return Game().GameState == eGameState::Playing; }, 10));
    EXPECT_GT(left, 0.0f);
    EXPECT_EQ(Game().CurrContinueAmount, 1);
    m_Game->Seconds(0.5f);
    EXPECT_FALSE(Menus().IsScreenOpened("Screen_LevelFailedwithRevive"));
}

TEST(ResultScreenContent, AScreenMissingABoundChildIsReportedByName) {
    // Empties the shared error list, so that errors left by earlier tests are not taken for this
    // screen's.
    ChildRefs::TakeErrors();
    engine::Scene scene;
    engine::SceneObject* o = scene.CreateObject("Broken Failed Screen");
    o->SetActive(false);
    auto* screen = o->AddComponent<Screen_LevelFailed>();
    // Called by hand on an inactive object without children: the missing child must be reported
    // without the screen ever being opened.
    screen->EnsureRefs();
    const auto errors = ChildRefs::TakeErrors();
    ASSERT_FALSE(errors.empty());
    bool named = false;
    // Other children are missing too, so the name is searched for in the whole list and not in a
    // particular entry.
    for (const std::string& e : errors) named = named || e.find("Tap To Restart") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
