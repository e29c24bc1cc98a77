/*
 * Checks how turns pass between the player and the opponent, using a controller whose calls into
 * the rest of the game are written to a list. A throw in flight is modelled by setting the state
 * to Waiting; SetNextTurn then picks the side from the turn that came before, and SetNextTurnDelay
 * does so after a short delay in game time. The delays and limits advance when a test steps the
 * application. A time limit ends a turn whose throw does not start or does not finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/GameManager.h"
#include "framework/GameplayController.h"

namespace {

// Records the controller's calls into the arena, the opponent and the HUD.
struct RecordingController : GameplayController {
    bool dead = false;
    // Kept in call order, with pop texts stored as they are, so a test can compare the whole
    // sequence.
    std::vector<std::string> calls;
    bool IsAnyCharacterDead() const override { return dead; }
    void SpawnAIWeapon() override { calls.push_back("SpawnAIWeapon"); }
    void RandomThrow() override { calls.push_back("RandomThrow"); }
    void ShowWeaponSelection() override { calls.push_back("WeaponBar"); }
    void ShowPopText(const char* i_Text) override { calls.push_back(i_Text); }
    void OutlineTurn(bool i_Player) override { calls.push_back(i_Player ? "OutlinePlayer" : "OutlineAI"); }
};

struct GameplayControllerFixture : ::testing::Test {
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    RecordingController* turns = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        turns = scene->CreateObject("turns")->AddComponent<RecordingController>();
        // Raising the static event plays the part of a level load, so each test begins from the
        // controller's level-start state.
        CorvaneSDKSlim::GameManager::OnLevelLoaded.InvokeSafe();
    }
    void TearDown() override {
        app.reset();
        scene.reset();
        engine::Time::Reset();
    }
};

using S = eGameplayState;

TEST_F(GameplayControllerFixture, FullCycleAlternatesSidesAndShowsTheRightTexts) {
    CorvaneSDKSlim::GameManager::OnLevelStarted.InvokeSafe();
    EXPECT_EQ(turns->CurrentGameState(), S::SelectingWeapon);
    turns->SetGameState(S::Waiting);  // match-making runs
    turns->SetGameState(S::PlayerTurn);
    turns->SetGameState(S::Waiting);  // the player releases
    // Only the calls made by the next transition are compared, so those of the steps before it are
    // dropped.
    turns->calls.clear();

    turns->SetNextTurn();
    EXPECT_EQ(turns->CurrentGameState(), S::AITurn);
    EXPECT_EQ(turns->calls, (std::vector<std::string>{"RandomThrow", "SpawnAIWeapon", "ENEMY TURN", "OutlineAI"}));

    turns->SetGameState(S::Waiting);  // the opponent throws
    turns->calls.clear();
    turns->SetNextTurn();
    EXPECT_EQ(turns->CurrentGameState(), S::SelectingWeapon);
    // The bar comes back; the pop text waits for the player's pick.
    EXPECT_EQ(turns->calls, (std::vector<std::string>{"WeaponBar"}));

    turns->calls.clear();
    turns->SetGameState(S::PlayerTurn);
    EXPECT_EQ(turns->calls, (std::vector<std::string>{"PLAYER TURN", "OutlinePlayer"}));
}

// No side has played since the load, so the first request gives the turn to the player.
TEST_F(GameplayControllerFixture, NextTurnRightAfterALevelLoadOpensTheWeaponBar) {
    turns->SetNextTurn();
    EXPECT_EQ(turns->CurrentGameState(), S::SelectingWeapon);
    EXPECT_EQ(turns->calls, (std::vector<std::string>{"WeaponBar"}));
}

TEST_F(GameplayControllerFixture, NoTurnChangesOnceAFighterIsDead) {
    turns->SetGameState(S::PlayerTurn);
    turns->SetGameState(S::Waiting);
    turns->dead = true;
    turns->calls.clear();
    turns->SetNextTurnDelay();
    // One second is well past the delay, so the request has come due without changing the turn.
    app->StepSeconds(1.0f);
    EXPECT_EQ(turns->CurrentGameState(), S::Waiting);
    EXPECT_TRUE(turns->calls.empty());
}

// The bounds put the delay near 0.3 game seconds: at scale 0.2, 1.4 real seconds are 0.28 game
// seconds and 1.6 are 0.32.
TEST_F(GameplayControllerFixture, DelayIsScaledGameTimeAndStretchesUnderSlowMotion) {
    struct Case {
        float scale;
        float realBefore;  // real seconds at which the turn must not have changed yet
        float realAfter;   // real seconds by which it must have changed
    };
    for (const Case c : {Case{1.0f, 0.25f, 0.35f}, Case{0.2f, 1.4f, 1.6f}}) {
        SCOPED_TRACE(c.scale);
        // Each case needs a new scene and controller. The scale is set after SetUp because SetUp
        // resets the clock.
        TearDown();
        SetUp();
        engine::Time::SetTimeScale(c.scale);
        turns->SetGameState(S::PlayerTurn);
        turns->SetGameState(S::Waiting);
        turns->SetNextTurnDelay();
        app->StepSeconds(c.realBefore);
        EXPECT_EQ(turns->CurrentGameState(), S::Waiting);
        app->StepSeconds(c.realAfter - c.realBefore);
        EXPECT_EQ(turns->CurrentGameState(), S::AITurn);
    }
}

// Requests are not merged: both come due within the half second, and the second acts on the state
// the first one left.
TEST_F(GameplayControllerFixture, EachPendingRequestChangesTheTurn) {
    turns->SetGameState(S::PlayerTurn);
    turns->SetGameState(S::Waiting);
    turns->SetNextTurnDelay();
    turns->SetNextTurnDelay();
    app->StepSeconds(0.5f);
    // Player -> opponent, then (previous AITurn) opponent -> player.
    EXPECT_EQ(turns->CurrentGameState(), S::SelectingWeapon);
}

TEST_F(GameplayControllerFixture, RequestsPendingWhenTheLevelResetsDoNotReachTheNextLevel) {
    for (int pending : {1, 2}) {
        SCOPED_TRACE(pending);
        turns->SetGameState(S::PlayerTurn);
        turns->SetGameState(S::Waiting);
        for (int i = 0; i < pending; ++i) turns->SetNextTurnDelay();
        // 0.1 seconds is less than the delay, so the requests are still pending when the level
        // loads.
        app->StepSeconds(0.1f);
        turns->calls.clear();
        CorvaneSDKSlim::GameManager::OnLevelLoaded.InvokeSafe();  // the reset loads the next level
        app->StepSeconds(1.0f);
        EXPECT_EQ(turns->CurrentGameState(), S::Waiting);
        EXPECT_TRUE(turns->calls.empty());
        // The next level's own first request still opens the bar, once.
        turns->SetNextTurnDelay();
        app->StepSeconds(0.5f);
        EXPECT_EQ(turns->CurrentGameState(), S::SelectingWeapon);
        EXPECT_EQ(turns->calls, (std::vector<std::string>{"WeaponBar"}));
        // Brings the controller back to a freshly loaded level for the round with two requests.
        CorvaneSDKSlim::GameManager::OnLevelLoaded.InvokeSafe();
    }
}

TEST_F(GameplayControllerFixture, AThrowThatNeverFinishesLosesTheTurnAtTheTimeLimit) {
    turns->SetGameState(S::PlayerTurn);
    turns->SetGameState(S::Waiting);
    // The two steps end half a second before the limit and half a second after it.
    app->StepSeconds(GameplayController::kThrowTimeLimit - 0.5f);
    EXPECT_EQ(turns->CurrentGameState(), S::Waiting);
    app->StepSeconds(1.0f);
    EXPECT_EQ(turns->CurrentGameState(), S::AITurn);
    EXPECT_EQ(turns->OverdueThrows(), 1);
    EXPECT_EQ(turns->TurnNumber(), 1);

    // The lost weapon finishing after all does not take the opponent's turn away.
    turns->SetNextTurnDelay();
    app->StepSeconds(0.5f);
    EXPECT_EQ(turns->CurrentGameState(), S::AITurn);

    // The opponent's own throw finishing in time is not overdue, and its request counts again.
    turns->SetGameState(S::Waiting);
    turns->SetNextTurnDelay();
    // The request comes due after about 0.3 seconds, which leaves the weapon bar open for longer
    // than the limit. The overdue count stays at 1, so choosing a weapon is not held to that
    // limit.
    app->StepSeconds(GameplayController::kThrowTimeLimit + 1.0f);
    EXPECT_EQ(turns->CurrentGameState(), S::SelectingWeapon);
    EXPECT_EQ(turns->OverdueThrows(), 1);
    EXPECT_EQ(turns->TurnNumber(), 2);
}

TEST_F(GameplayControllerFixture, AnOpponentThatNeverThrowsLosesItsTurnAtTheTimeLimit) {
    turns->SetGameState(S::PlayerTurn);
    turns->SetGameState(S::Waiting);
    turns->SetNextTurnDelay();
    app->StepSeconds(1.0f);
    ASSERT_EQ(turns->CurrentGameState(), S::AITurn);
    // The opponent's turn began about 0.3 seconds into the previous step, so this one stops about
    // 0.8 seconds short of the limit and the next ends about 0.2 past it.
    app->StepSeconds(GameplayController::kThrowTimeLimit - 1.5f);
    EXPECT_EQ(turns->CurrentGameState(), S::AITurn);
    app->StepSeconds(1.0f);
    EXPECT_EQ(turns->CurrentGameState(), S::SelectingWeapon);
    EXPECT_EQ(turns->OverdueThrows(), 1);
}

}  // namespace
