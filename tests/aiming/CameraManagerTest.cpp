/*
 * Checks which of two virtual cameras is active as level events arrive and a fighter dies. The
 * fixture builds a small camera rig by hand, adds the CameraManager and raises the loaded and
 * started events, so each test begins with the gameplay view on. The tests then raise further
 * events or call Death, and look at the active flags and the followed transform.
 */
#include <gtest/gtest.h>

#include <memory>

#include "aiming/CameraManager.h"
#include "engine/app/Application.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/GameManager.h"

using CorvaneSDKSlim::GameManager;

namespace {

struct CameraManagerFixture : ::testing::Test {
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    CameraManager* cameras = nullptr;
    engine::SceneObject* gameplay = nullptr;
    engine::SceneObject* win = nullptr;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* opponent = nullptr;

    void SetUp() override {
        // The clock is reset so that time stepped by an earlier test does not carry over.
        engine::Time::Reset();
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        engine::SceneObject* rig = scene->CreateObject("Camera Rig");
        engine::SceneObject* gimbal = scene->CreateObject("Gimbal");
        // The gameplay view sits two levels below the rig and the win view one level, so the
        // manager has to find its views at both depths.
        gimbal->SetParent(rig);
        gameplay = scene->CreateObject(CameraManager::kGameplayCamName);
        gameplay->SetParent(gimbal);
        gameplay->AddComponent<engine::VirtualCamera>();
        win = scene->CreateObject(CameraManager::kWinCamName);
        win->SetParent(rig);
        win->AddComponent<engine::VirtualCamera>();
        // The manager is added after both views exist and carry their cameras, so they are there
        // to be found.
        cameras = rig->AddComponent<CameraManager>();
        player = scene->CreateObject("player");
        opponent = scene->CreateObject("opponent");
        GameManager::OnLevelLoaded.InvokeSafe();
        GameManager::OnLevelStarted.InvokeSafe();
    }
    void TearDown() override {
        // The application was built on a reference to the scene, so it is destroyed first.
        app.reset();
        scene.reset();
    }
    // What a fighter does when it dies: the survivor is framed at once.
    void Death(engine::SceneObject* i_Survivor) {
        // The target is set before the switch, so the win view already has someone to follow when
        // it turns on.
        cameras->SetLevelWinCamTarget(&i_Survivor->GetTransform());
        cameras->ChangeToLevelWinCam();
    }
};

TEST_F(CameraManagerFixture, FindsItsViewsAndFollowsTheLevelEvents) {
    ASSERT_NE(cameras->GameplayCamera(), nullptr);
    ASSERT_NE(cameras->WinCamera(), nullptr);
    EXPECT_TRUE(gameplay->ActiveSelf());
    EXPECT_FALSE(win->ActiveSelf());
    GameManager::OnLevelCompleted.InvokeSafe();
    EXPECT_FALSE(gameplay->ActiveSelf());
    EXPECT_TRUE(win->ActiveSelf());
    // Loading switches both views off. The gameplay view was on at the start because the fixture
    // also raised OnLevelStarted, which is left out here.
    GameManager::OnLevelLoaded.InvokeSafe();
    EXPECT_FALSE(gameplay->ActiveSelf());
    EXPECT_FALSE(win->ActiveSelf());
}

TEST_F(CameraManagerFixture, OpponentDeathSwitchesToTheLevelEndViewOnThePlayerAtOnce) {
    Death(player);
    EXPECT_TRUE(win->ActiveSelf());
    EXPECT_FALSE(gameplay->ActiveSelf());
    EXPECT_EQ(cameras->WinCamera()->Follow(), &player->GetTransform());
    app->StepSeconds(0.9f);
    // The win view is already on from the death, so this event must neither switch it off nor
    // change its target.
    GameManager::OnLevelCompleted.InvokeSafe();  // the completion after the level's delay changes nothing
    EXPECT_TRUE(win->ActiveSelf());
    EXPECT_EQ(cameras->WinCamera()->Follow(), &player->GetTransform());
}

TEST_F(CameraManagerFixture, PlayerDeathFollowsTheOpponentUntilTheNextLevelLoad) {
    Death(opponent);
    // Two seconds pass without any level event, which shows that the view stays on the survivor
    // until the load below ends it.
    app->StepSeconds(2.0f);
    EXPECT_TRUE(win->ActiveSelf());
    EXPECT_EQ(cameras->WinCamera()->Follow(), &opponent->GetTransform());
    GameManager::OnLevelLoaded.InvokeSafe();
    EXPECT_FALSE(win->ActiveSelf());
}

}  // namespace
