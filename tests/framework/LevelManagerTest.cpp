/*
 * Checks which arena is built for each level and attempt, and when the welcome screen and the
 * dummy appear around it. SetUp fills the template library and the game config with small arenas,
 * and Boot then builds the managers on top of them at a chosen stored level. From there the tests
 * act through the game manager: its first frame and its resets load an arena, StartGame activates
 * it, and Seconds lets the fade between levels run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/ShopManager.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/animation/Animator.h"
#include "framework/Dummy.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

namespace {

using CorvaneSDKSlim::GameManager;
using engine::Json;

struct MenuOpenRecorder : CorvaneSDKSlim::MenuManager {
    std::vector<std::string> opened;
    void OpenMenuScreen(const std::string& i_Name) override { opened.push_back(i_Name); }
    bool IsScreenOpened(const std::string&) const override { return false; }
};

// The level manager with the game state machine and storage, over four tiny arenas
// "Arena A" to "Arena D". Level 1 plays A; level 2 tries A, B, C; the looped list plays D.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::TemplateLibrary::Clear();
        for (const char* name : {"Arena A", "Arena B", "Arena C", "Arena D"})
            engine::TemplateLibrary::Add({{"name", name},
                                          {"components", {{{"type", "Level"}}}},
                                          {"children", {{{"name", "Player Pos"}, {"position", {0, 0.488, -2.6}}},
                                                        {{"name", "AI Pos"}, {"position", {0, 0.488, 2.6}}}}}});
        engine::TemplateLibrary::Add({{"name", "Test Dummy"}, {"components", {{{"type", "Dummy"}}}},
                                      {"children", {{{"name", "Figure"}, {"components", {{{"type", "Animator"}}}}}}}});
        auto config = std::make_unique<CorvaneSDKSlim::GameConfig>();
        auto& levels = config->Levels;
        // Each entry refers to its arena by template name, so these names must match those added
        // above.
        for (const char* name : {"Arena A", "Arena B", "Arena C", "Arena D"}) {
            LevelStructure s;
            s.Level.name = name;
            levels.AllLevelStructures.push_back(s);
        }
        // The numbers are positions in AllLevelStructures: 0 is Arena A and 3 is Arena D. Level 3
        // lies past the two initial entries and so falls to the looped list.
        levels.InitalLevels = {Entry({0}), Entry({0, 1, 2})};
        levels.LoopedLevel = {Entry({3})};
        CorvaneSDKSlim::GameConfig::SetInstance(std::move(config));
    }
    // Launches with i_Level as the stored highest level, written first because storage takes its
    // current level from it. A test that boots twice must drop app and then scene beforehand, as
    // Boot replaces the scene before the application.
    void Boot(int i_Level) {
        engine::PlayerPrefs::SetInt("HighScoreLevel", i_Level);
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        engine::SceneBatch batch(*scene);
        scene->CreateObject("storage")->AddComponent<CorvaneSDKSlim::StorageManager>();
        menus = scene->CreateObject("menus")->AddComponent<MenuOpenRecorder>();
        game = scene->CreateObject("game")->AddComponent<GameManager>();
        // The holder and the hidden dummy are placed under this object before the LevelManager
        // component is added to it.
        engine::SceneObject* levels = scene->CreateObject("LevelManager");
        scene->CreateObject("Level Holder", levels);
        engine::TemplateLibrary::Instantiate("Test Dummy", *scene, levels)->SetActive(false);
        manager = levels->AddComponent<LevelManager>();
        batch.Close();
    }
    // The template library, config, tweens and clock are shared between tests, so they are put
    // back here.
    void TearDown() override {
        app.reset();
        scene.reset();
        engine::TweenEngine::Get().KillAll();
        engine::TemplateLibrary::Clear();
        CorvaneSDKSlim::GameConfig::ResetInstance();
        engine::Time::Reset();
    }
    static LevelNumbers Entry(std::vector<int> i_Variants) {
        LevelNumbers n;
        for (int v : i_Variants) n.LevelStructures.push_back(static_cast<eLevelStructures>(v));
        return n;
    }
    std::string Built() const {
        return manager->CurrentLevelStructure() ? manager->CurrentLevelStructure()->GetSceneObject().Name() : "(none)";
    }
    bool DummyShown() const { return manager->DummyLevel()->GetSceneObject().ActiveSelf(); }
    // Adding 0.5 rounds to the nearest frame: 1.1 seconds gives 66 frames of a sixtieth each.
    void Seconds(float s) { app->StepFrames(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }
    // Plays one failed attempt. The forced game over skips the revive offer, and ResetGame builds
    // the arena for the next attempt.
    void Fail() {
        game->StartGame();
        game->GameOver(true);
        game->ResetGame();
    }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    MenuOpenRecorder* menus = nullptr;
    GameManager* game = nullptr;
    LevelManager* manager = nullptr;
};

TEST_F(LevelManagerTest, FailedAttemptsCycleTheVariantsAndAWinStartsTheNextLevelOnItsFirst) {
    Boot(2);
    app->StepFrame();
    EXPECT_EQ(Built(), "Arena A");
    std::vector<std::string> tried;
    // Level 2 has three variants, so the third failure wraps round to Arena A.
    for (int i = 0; i < 3; ++i) {
        Fail();
        tried.push_back(Built());
    }
    EXPECT_EQ(tried, (std::vector<std::string>{"Arena B", "Arena C", "Arena A"}));
    // A fourth failure moves off the first variant, so the counter of 0 at the end comes from the
    // win.
    Fail();
    EXPECT_EQ(Built(), "Arena B");
    game->StartGame();
    game->LevelCompleted();
    game->ResetGame();
    EXPECT_EQ(CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel(), 3);
    EXPECT_EQ(Built(), "Arena D") << "the looped list, on its first variant";
    EXPECT_EQ(manager->LevelCounter(), 0);
}

TEST_F(LevelManagerTest, EachAttemptGetsAFreshInactiveArenaUnderTheHolder) {
    Boot(1);
    app->StepFrame();
    Level* first = manager->CurrentLevelStructure();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(first->GetSceneObject().Parent()->Name(), "Level Holder");
    Fail();
    EXPECT_NE(manager->CurrentLevelStructure(), first);
    // The holder's children are counted after a frame has run, which leaves time for the old arena
    // to be removed.
    app->StepFrame();
    EXPECT_EQ(scene->Find("Level Holder")->ChildCount(), 1u) << "the previous arena is gone";
    game->StartGame();
    EXPECT_TRUE(manager->CurrentLevelStructure()->GetSceneObject().ActiveSelf());
}

TEST_F(LevelManagerTest, TheFirstLaunchShowsWelcomeAndDummyAtOnceLaterResetsFadeFirst) {
    Boot(1);
    app->StepFrame();
    EXPECT_TRUE(DummyShown());
    ASSERT_FALSE(menus->opened.empty());
    EXPECT_EQ(menus->opened.back(), "Screen_Welcome");
    const engine::Vec3 at = manager->DummyLevel()->GetAnimator()->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.y, LevelManager::kDummyHeight);
    // The dummy stands at the z of the template's Player Pos, while its height comes from the
    // constant.
    EXPECT_FLOAT_EQ(at.z, -2.6f);

    game->StartGame();
    EXPECT_FALSE(DummyShown());
    game->GameOver(true);
    // GameOver opens a screen of its own, so the list is cleared to watch the reset alone.
    menus->opened.clear();
    game->ResetGame();
    EXPECT_FALSE(DummyShown()) << "the fade runs first";
    EXPECT_TRUE(menus->opened.empty());
    // After 66 frames the dummy is still hidden; 24 more, 1.5 seconds in all, bring it up together
    // with the welcome screen.
    Seconds(1.1f);
    EXPECT_FALSE(DummyShown());
    Seconds(0.4f);
    EXPECT_TRUE(DummyShown());
    ASSERT_FALSE(menus->opened.empty());
    EXPECT_EQ(menus->opened.back(), "Screen_Welcome");
}

TEST_F(LevelManagerTest, TheFadeBetweenLevelsSurvivesAnotherReset) {
    Boot(1);
    app->StepFrame();
    Fail();
    Seconds(0.5f);
    // A reset kills every tween not on the survival list; the fade carries its id.
    game->KillAllTweensWithExclusionsList();
    // 0.5 and 1.0 seconds add up to the 1.5 after which the test above finds the dummy shown. Had
    // the fade been killed, the dummy would have stayed hidden.
    Seconds(1.0f);
    EXPECT_TRUE(DummyShown());
}

// With level 2 stored, the load on the first frame and the reload after the failure each raise the
// unlock, so the item is listed twice. With level 3 stored, neither load raises it.
TEST_F(LevelManagerTest, LoadingLevelTwoUnlocksTheSecondWeaponItemEveryTime) {
    engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
    for (const int stored : {2, 3}) {
        SCOPED_TRACE(stored);
        Boot(stored);
        ShopManager* shop = scene->CreateObject("shop")->AddComponent<ShopManager>();
        const auto& weapons = shop->GetItems(eItemType::Weapon);
        ASSERT_GT(weapons.size(), 1u) << "the shipped catalogue";
        std::vector<std::string> unlocked;
        ShopManager::OnUnlockItem.Subscribe(this, [&](const ItemData& i_Item) { unlocked.push_back(i_Item.Identifier()); });
        app->StepFrame();
        Fail();
        // The handler captures this round's list, so it must be gone before the round ends.
        ShopManager::OnUnlockItem.Unsubscribe(this);
        if (stored == 2) {
            EXPECT_EQ(unlocked, (std::vector<std::string>{weapons[1].Identifier(), weapons[1].Identifier()}));
            EXPECT_TRUE(weapons[1].IsUnlocked());
        } else {
            EXPECT_TRUE(unlocked.empty());
        }
        app.reset();
        scene.reset();
    }
}

}  // namespace
