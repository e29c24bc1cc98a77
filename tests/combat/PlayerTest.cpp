/*
 * Drives the player's fighter through whole throws with injected pointer events and checks what
 * the drag, the release, the turn and a knockdown do to it. The fixture builds the weapon pool,
 * the services and the controllers before it spawns the fighter. A test then arms a knife, sets
 * the turn, and sends down, move and up events, with a frame stepped for each. Throws are counted
 * through a static event, which is subscribed in SetUp and has to be dropped in TearDown.
 */
#include "DuelistFixture.h"
#include "aiming/InputManager.h"
#include "combat/Player.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "framework/GameConfig.h"
#include "framework/GameplayController.h"
#include "framework/PoolManager.h"
#include "screens/HUDManager.h"
#include "services/StorageManager.h"
#include "weapons/Throwables.h"

namespace duelist_test {
namespace {

using engine::BehaviourState;
using engine::PointerEvent;
using engine::Vec2;

// The player's fighter holding a knife, the input manager reading injected pointer events, and
// the turn controller.
struct PlayerFixture : DuelistFixture {
    Player* player = nullptr;
    int thrown = 0;

    void SetUp() override {
        DuelistFixture::SetUp();
        engine::Pointer::Reset();
        engine::Pointer::SetScreen(540, 960, 0);
        engine::TemplateLibrary::Add(engine::AssetDatabase::ReadJson("templates/weapons/KnifeThrowable.json"), "knife");
        // The pool definition names the knife template, so that template has to be in the library
        // before this is built.
        engine::TemplateLibrary::Build(engine::Json::parse(R"({ "name": "PoolManager", "components": [ { "type": "PoolManager",
            "PoolItemsDefinition": { "keyData": ["KnifeThrowable"], "valueData": [ { "Template": "KnifeThrowable", "InitialQuantity": 2 } ] } } ] })"),
                                       "test", *scene, nullptr);
        scene->CreateObject("StorageManager")->AddComponent<CorvaneSDKSlim::StorageManager>();
        scene->CreateObject("InputManager")->AddComponent<CorvaneSDKSlim::InputManager>();
        scene->CreateObject("GameplayController")->AddComponent<GameplayController>();
        scene->CreateObject("HUDManager")->AddComponent<HUDManager>();
        CorvaneSDKSlim::StorageManager::Instance()->SetCurrentLevel(4);
        Ground();
        player = Spawn<Player>("PlayerFighter", Vec3(0, 0, -3));
        Player::OnPlayerThrown.Subscribe(this, [this] { ++thrown; });
        Seconds(0.5f);
    }
    void TearDown() override {
        // The event is static and its handler captures this fixture; left subscribed, it would be
        // called on a destroyed object in a later test.
        Player::OnPlayerThrown.Unsubscribe(this);
        engine::Pointer::Reset();
        DuelistFixture::TearDown();
    }
    void Turn(eGameplayState i_State) { GameplayController::Instance()->SetGameState(i_State); }
    // Gives the knife first and then opens the player's turn. A test that needs another turn calls
    // WeaponSetup itself instead.
    void Arm() {
        player->WeaponSetup(eWeaponType::Knife);
        Turn(eGameplayState::PlayerTurn);
    }
    // Window pixels, y down.
    void Pointer(PointerEvent::Type i_Type, Vec2 i_At) {
        // Each event gets a frame of its own, so the caller can check the result straight after
        // the call.
        engine::Pointer::Push(PointerEvent{i_Type, 0, i_At});
        app->StepFrame();
    }
    // Leaves the pointer pressed: the aim is still open afterwards and the test has to send the Up
    // itself.
    void Drag(Vec2 i_From, Vec2 i_To) {
        Pointer(PointerEvent::Type::Down, i_From);
        Pointer(PointerEvent::Type::Move, i_To);
    }
};

TEST_F(PlayerFixture, DragDownAndLeftThenReleaseThrowsUpAndAcross) {
    Arm();
    // Taken before the release, because the hand is empty and HeldThrowable is null once the knife
    // has gone.
    Throwables* knife = player->HeldThrowable();
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->AttackingTag(), "EnemyBodyPart");
    // 300 px down and 300 px left on the screen: full strength, up and toward +z.
    Drag(Vec2(300, 300), Vec2(0, 600));
    EXPECT_TRUE(player->IsAiming());
    EXPECT_GT(player->AimLine()->PositionCount(), 2);
    const Vec3 push = player->PushDirection();
    // The drag across the screen turns into z, not x: 300 px left gives +z and 300 px down gives
    // +y.
    EXPECT_FLOAT_EQ(push.x, 0);
    EXPECT_GT(push.y, 0);
    EXPECT_GT(push.z, 0);
    const ThrowableProperties* knifeStats =
        CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters.WeaponStats.Find(eWeaponType::Knife);
    ASSERT_NE(knifeStats, nullptr);
    // The drag is about 424 px long (300 across and 300 down), yet the push is no longer than the
    // force itself.
    EXPECT_NEAR(glm::length(push), knifeStats->TrajectoryForce, 1e-3f) << "full strength times the knife's trajectory force";
    // One release has to do all of this: throw the knife, raise the event once, pass the turn to
    // Waiting, empty the hand and clear the aim line.
    Pointer(PointerEvent::Type::Up, Vec2(0, 600));
    EXPECT_TRUE(knife->IsThrown());
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(GameplayController::Instance()->CurrentGameState(), eGameplayState::Waiting);
    EXPECT_EQ(player->HeldThrowable(), nullptr);
    EXPECT_EQ(player->AimLine()->PositionCount(), 0);
    ASSERT_NE(knife->Body(), nullptr);
    EXPECT_GT(knife->Body()->AngularVelocity().x, 0) << "spun about world right";
}

TEST_F(PlayerFixture, ShortDragDropsTheWeaponAndLongDragsAreCapped) {
    Arm();
    Drag(Vec2(270, 400), Vec2(270, 415));  // 15 px
    EXPECT_EQ(player->PushDirection(), Vec3(0));
    Pointer(PointerEvent::Type::Move, Vec2(270, 700));  // 300 px
    // The pointer is still down, so the length is measured from the first press at y 400: 700
    // makes 300 px and 1000 makes 600 px. Equal pushes show that the cap is reached by 300 px.
    const Vec3 at300 = player->PushDirection();
    Pointer(PointerEvent::Type::Move, Vec2(270, 1000));  // 600 px
    EXPECT_EQ(player->PushDirection(), at300);
    // Back to 15 px from the press point. The strength follows the pointer's latest place and not
    // the longest drag reached, so this release has no push left.
    Pointer(PointerEvent::Type::Move, Vec2(270, 415));
    Throwables* knife = player->HeldThrowable();
    Pointer(PointerEvent::Type::Up, Vec2(270, 415));
    EXPECT_TRUE(knife->IsThrown());
    EXPECT_LT(glm::length(knife->Body()->Velocity()), 0.5f) << "it drops from the hand";
}

TEST_F(PlayerFixture, APressOutsideThePlayersTurnNeverBecomesAThrow) {
    player->WeaponSetup(eWeaponType::Knife);
    Turn(eGameplayState::AITurn);
    Drag(Vec2(270, 300), Vec2(100, 600));
    EXPECT_FALSE(player->IsAiming());
    // The turn opens while the pointer is still held. An aim starts with a press, so the move and
    // release that follow have nothing to finish.
    Turn(eGameplayState::PlayerTurn);
    Pointer(PointerEvent::Type::Move, Vec2(90, 650));
    Pointer(PointerEvent::Type::Up, Vec2(90, 650));
    EXPECT_FALSE(player->HeldThrowable()->IsThrown());
    EXPECT_EQ(thrown, 0);
    EXPECT_EQ(GameplayController::Instance()->CurrentGameState(), eGameplayState::PlayerTurn);
}

TEST_F(PlayerFixture, KnockedDownIgnoresPressAndReleaseAndAnAimWaitsForTheRelease) {
    Arm();
    player->Behaviour()->SetState(BehaviourState::Unpinned);
    Drag(Vec2(270, 300), Vec2(100, 600));
    EXPECT_FALSE(player->IsAiming()) << "a press while down is ignored";
    Pointer(PointerEvent::Type::Up, Vec2(100, 600));
    // Up again, then an aim; knocked down before the release: the release is ignored ...
    for (int i = 0; i < 600 && player->IsUnpinnedOrGettingUp(); ++i) app->StepFrame();
    ASSERT_FALSE(player->IsUnpinnedOrGettingUp());
    Drag(Vec2(270, 300), Vec2(100, 600));
    ASSERT_TRUE(player->IsAiming());
    player->Behaviour()->SetState(BehaviourState::Unpinned);
    Pointer(PointerEvent::Type::Up, Vec2(100, 600));
    EXPECT_TRUE(player->IsAiming());
    EXPECT_FALSE(player->HeldThrowable()->IsThrown());
    // ... and the aim stays pending until a release comes once it stands.
    for (int i = 0; i < 600 && player->IsUnpinnedOrGettingUp(); ++i) app->StepFrame();
    ASSERT_FALSE(player->IsUnpinnedOrGettingUp());
    Throwables* knife = player->HeldThrowable();
    Pointer(PointerEvent::Type::Down, Vec2(100, 600));
    Pointer(PointerEvent::Type::Up, Vec2(100, 600));
    EXPECT_TRUE(knife->IsThrown());
    // Exactly one: the release that came while the fighter was down has not been counted as a
    // throw.
    EXPECT_EQ(thrown, 1);
}

}  // namespace
}  // namespace duelist_test
