/*
 * Drives the game state machine through starts, failures, revives, wins, pauses and resets, and
 * checks its state, the stored progress, the screens asked for and the static events raised. Boot
 * builds a scene with storage, a recording menu manager and the game manager. The launch and
 * screen-size tests step the application because those reactions come with the frame loop; the
 * others observe what happens inside the calls themselves.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/input/Pointer.h"
#include "engine/tween/Tweens.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

using namespace CorvaneSDKSlim;

namespace {
// A menu manager that remembers what was opened and can claim a screen is open.
struct RecordingMenus : MenuManager {
    std::vector<std::string> opened;
    std::string reportOpen;
    void OpenMenuScreen(const std::string& i_Name) override { opened.push_back(i_Name); }
    bool IsScreenOpened(const std::string& i_Name) const override { return i_Name == reportOpen; }
};

struct GameManagerFixture : ::testing::Test {
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    RecordingMenus* menus = nullptr;
    GameManager* game = nullptr;
    std::vector<std::string> events;

    // The store is replaced here and not in Boot, so a test can write a preference and call Boot
    // again to launch with it.
    void SetUp() override {
        engine::Time::Reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Boot();
    }
    void Boot() {
        // The application was built on the old scene, so it goes before that scene is replaced.
        app.reset();
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        engine::SceneBatch batch(*scene);
        scene->CreateObject("storage")->AddComponent<StorageManager>();
        menus = scene->CreateObject("menus")->AddComponent<RecordingMenus>();
        game = scene->CreateObject("game")->AddComponent<GameManager>();
        batch.Close();
    }
    // The events are static and their handlers capture locals of the test body, so they are
    // unsubscribed here. The tween engine is shared between tests as well.
    void TearDown() override {
        GameManager::OnLevelCompleted.UnsubscribeAll(this);
        GameManager::OnLevelLoaded.UnsubscribeAll(this);
        app.reset();
        scene.reset();
        engine::TweenEngine::Get().KillAll();
    }
    StorageManager* Storage() { return StorageManager::Instance(); }
};

TEST_F(GameManagerFixture, LaunchResumesAtTheHighestLevelAndLoadsBeforeTheFirstUpdate) {
    engine::PlayerPrefs::SetInt("HighScoreLevel", 7);
    Boot();
    EXPECT_EQ(Storage()->CurrentLevel(), 7);
    int loaded = 0;
    // Subscribed after Boot, so the count of 1 shows that the load comes with the first frame.
    GameManager::OnLevelLoaded.Subscribe(this, [&] { ++loaded; });
    app->StepFrame();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(game->GameState, eGameState::Idle);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

// With 0 of 1 continues used, GameOver(false) offers the revive; LevelContinue raises the count to
// 1, which makes the next failure final. Only that final failure counts as a session attempt.
TEST_F(GameManagerFixture, ContinueCountingDecidesBetweenReviveAndGameOver) {
    game->StartGame();
    EXPECT_EQ(game->GameState, eGameState::Playing);
    game->GameOver(false);  // MaxContinueAmount defaults to 1, none used yet
    EXPECT_EQ(game->GameState, eGameState::GamePreOver);
    EXPECT_EQ(menus->opened.back(), "Screen_LevelFailedwithRevive");
    game->LevelContinue();
    EXPECT_EQ(game->GameState, eGameState::Playing);
    EXPECT_EQ(game->CurrContinueAmount, 1);
    game->GameOver(false);
    EXPECT_EQ(game->GameState, eGameState::GameOver);
    EXPECT_EQ(menus->opened.back(), "Screen_LevelFailed");
    EXPECT_EQ(Storage()->GameOverSessionAttempts(), 1);
}

TEST_F(GameManagerFixture, ForcedGameOverIgnoresContinuesLeft) {
    game->StartGame();
    game->GameOver(true);
    EXPECT_EQ(game->GameState, eGameState::GameOver);
    EXPECT_EQ(game->CurrContinueAmount, 0);
}

// The handler reads the level while the event runs and sees 1; storage holds 2 once LevelCompleted
// returns.
TEST_F(GameManagerFixture, CompletedLevelAdvancesAfterItsSubscribersRan) {
    game->StartGame();
    int seenLevel = 0;
    GameManager::OnLevelCompleted.Subscribe(this, [&] { seenLevel = Storage()->CurrentLevel(); });
    game->LevelCompleted();
    EXPECT_EQ(seenLevel, 1);
    EXPECT_EQ(Storage()->CurrentLevel(), 2);
    EXPECT_EQ(Storage()->HighScoreLevel(), 2);
    EXPECT_EQ(game->GameState, eGameState::Finished);
    EXPECT_EQ(menus->opened.back(), "Screen_LevelCompletedReward");
    EXPECT_EQ(Storage()->TotalGameWins(), 1);
}

// With the revive screen reported open and the config flag off, the failure goes straight to
// ResetGame. No frame is stepped, so the single load comes from that reset.
TEST_F(GameManagerFixture, FailureWhileReviveScreenIsOpenResetsInsteadOfOpeningTheFailScreen) {
    ASSERT_FALSE(GameConfig::Instance()->Menus.OpenLevelFailedScreenAfterReviveScreen);
    menus->reportOpen = "Screen_LevelFailedwithRevive";
    int loaded = 0;
    GameManager::OnLevelLoaded.Subscribe(this, [&] { ++loaded; });
    game->StartGame();
    game->LevelFailedNoContinue();
    EXPECT_EQ(game->GameState, eGameState::Idle);  // ResetGame ran
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(std::find(menus->opened.begin(), menus->opened.end(), "Screen_LevelFailed") == menus->opened.end());
}

// Two PauseGame calls give two events, though the first finds the game idle and leaves it so.
// UnPauseGame does not add to the count.
TEST_F(GameManagerFixture, PauseOnlyChangesAPlayingGameButAlwaysRaises) {
    int pauses = 0;
    GameManager::OnGamePause.Subscribe(this, [&] { ++pauses; });
    game->PauseGame();
    EXPECT_EQ(game->GameState, eGameState::Idle);
    game->StartGame();
    game->PauseGame();
    EXPECT_EQ(game->GameState, eGameState::Paused);
    game->UnPauseGame();
    EXPECT_EQ(game->GameState, eGameState::Playing);
    EXPECT_EQ(pauses, 2);
    // TearDown does not cover this event, and the handler refers to a local counter.
    GameManager::OnGamePause.UnsubscribeAll(this);
}

// Id -90 is on the survival list, so that tween outlives the reset. The other is killed without
// its completion callback, and slow motion goes back to 1.
TEST_F(GameManagerFixture, ResetKillsTweensExceptTheSurvivalIds) {
    engine::Transform& t = game->GetTransform();
    bool completed = false;
    auto keeper = engine::Tweens::Move(t, {0, 10, 0}, 5.0f).SetId(-90);
    auto victim = engine::Tweens::Scale(t, 3.0f, 5.0f).OnComplete([&] { completed = true; });
    engine::Time::SetTimeScale(0.2f);
    game->ResetGame();
    EXPECT_TRUE(keeper.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The first two frames raise nothing, three frames at 960 by 540 raise one event, and the swap to
// 540 by 960 raises the second.
TEST_F(GameManagerFixture, ScreenChangeIsRaisedOncePerChange) {
    std::vector<std::pair<int, int>> sizes;
    GameManager::OnScreenChanged.Subscribe(this, [&](int w, int h) { sizes.emplace_back(w, h); });
    app->StepFrames(2);
    engine::Pointer::SetScreen(960, 540, 160);
    app->StepFrames(3);
    engine::Pointer::SetScreen(540, 960, 160);
    app->StepFrame();
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{960, 540}, {540, 960}}));
    GameManager::OnScreenChanged.UnsubscribeAll(this);
}

}  // namespace
