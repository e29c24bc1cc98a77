// The real game, booted headless: the camera rig frames the duel while a level runs and turns to
// the survivor when a fighter dies.
#include <gtest/gtest.h>

#include "aiming/CameraManager.h"
#include "aiming/CameraShake.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameManager.h"
#include "harness/GameHarness.h"

namespace {

TEST(CameraRig, GameSceneViewsFollowTheLevelAndADeath) {
    testing_harness::GameHarness game(5);
    game.Frames(2);
    CameraManager* cameras = CameraManager::Instance();
    ASSERT_NE(cameras->GameplayCamera(), nullptr);
    ASSERT_NE(cameras->WinCamera(), nullptr);
    ASSERT_NE(cameras->MainCamera(), nullptr);
    ASSERT_NE(cameras->MainCamera()->GetSceneObject().GetComponent<engine::CameraBrain>(), nullptr);
    EXPECT_FALSE(CameraShake::IsInstanceNull());

    CorvaneSDKSlim::GameManager::OnLevelLoaded.InvokeSafe();
    CorvaneSDKSlim::GameManager::OnLevelStarted.InvokeSafe();
    game.Frames(2);
    EXPECT_TRUE(engine::VirtualCamera::IsLive(cameras->GameplayCamera()));
    EXPECT_FALSE(engine::VirtualCamera::IsLive(cameras->WinCamera()));

    engine::SceneObject* survivor = game.Scene().CreateObject("survivor");
    survivor->GetTransform().SetPosition({0, 0.5f, 3});
    cameras->SetLevelWinCamTarget(&survivor->GetTransform());
    cameras->ChangeToLevelWinCam();
    game.Seconds(3);
    EXPECT_TRUE(engine::VirtualCamera::IsLive(cameras->WinCamera()));
    EXPECT_FALSE(engine::VirtualCamera::IsLive(cameras->GameplayCamera()));
    // After the blend the main camera sits at the survivor plus the view's offset.
    const engine::Vec3 at = cameras->MainCamera()->GetSceneObject().GetTransform().Position();
    EXPECT_NEAR(at.z, 3, 0.1f);
    EXPECT_GT(at.x, 5);
}

}  // namespace
