// A whole duel played by touch on the real game, headless: the welcome screen's tap, the
// match-making panel, each weapon chosen by tapping a weapon bar button by name, and each throw a
// press, drag and release on the HUD's "Input" area, until one fighter is dead and the level has
// its verdict. Every input goes through the interface's pointer queue, as a finger's does; the
// drags are aimed with the aiming line's own search, so the player's throws go for the opponent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aiming/TrajectoryManager.h"
#include "autoplay/ShotSearch.h"
#include "combat/AI.h"
#include "combat/Player.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "harness/GameHarness.h"
#include "screens/HUDManager.h"
#include "screens/MatchMaking.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"
#include "ui/MenuScreensRefs.h"
#include "weapons/Throwables.h"
#include "weapons/WeaponSelectionManager.h"

using CorvaneSDKSlim::GameManager;
using CorvaneSDKSlim::MenuManager;
using engine::UiTestDriver;

namespace {

constexpr float kGameSecondsCap = 300;  // of game time for the whole duel
constexpr int kThinkFrames = 30;        // between the pick and the drag, as a person looks
constexpr int kDragMoves = 12;
constexpr int kHoldFrames = 6;          // on the aim before letting go
const char* const kWeaponButtons[] = {"Weapon Button 1", "Weapon Button 2", "Weapon Button 3"};

// The stored level the duel is played on: the first (its deck and one-button-per-throw tutorial,
// the player's mercy rule) or a later one (a shuffled deck, all three buttons).
class TouchDuelTest : public ::testing::TestWithParam<int> {
protected:
    testing_harness::GameHarness game{2};

    Level* Arena() { return LevelManager::Instance()->CurrentLevelStructure(); }
    eGameplayState Turn() { return GameplayController::Instance()->CurrentGameState(); }
    eGameState State() { return GameManager::Instance()->GameState; }
    bool HasVerdict() {
        return State() == eGameState::Finished || State() == eGameState::GameOver || State() == eGameState::GamePreOver;
    }

    // A weapon button a tap would land on, trying them from i_First round; empty when none.
    std::string TappableWeaponButton(int i_First) {
        for (int i = 0; i < 3; ++i)
            if (const char* name = kWeaponButtons[(i_First + i) % 3]; UiTestDriver::IsTappable(name)) return name;
        return {};
    }

    // The drag that sends the held weapon at the opponent, centred on the screen, in window
    // pixels: press at o_From, release at o_To.
    void PlanThrow(engine::Vec2& o_From, engine::Vec2& o_To) {
        Throwables* weapon = Arena()->Player()->HeldThrowable();
        const auto& config = *CorvaneSDKSlim::GameConfig::Instance();
        const ThrowableProperties* stats = config.GamePlay.WeaponParameters.WeaponStats.Find(weapon->WeaponType());
        ShotSearch::Input in;
        in.Start = weapon->ThrowableCenter()->Position();
        in.Target = Arena()->AI()->CharacterCenter()->Position();
        in.Gravity = engine::Physics::Gravity();
        in.TrajectoryForce = stats ? stats->TrajectoryForce : ThrowableProperties{}.TrajectoryForce;
        in.DragThresholds = config.Player.DragDistanceThresHold;
        TrajectoryManager* line = TrajectoryManager::Instance();
        const ShotSearch::Plan plan =
            ShotSearch::Find(in, [line](const engine::Vec3& s, const engine::Vec3& v, std::vector<engine::Vec3>& out) {
                line->PredictPath(s, v, 300, out);
            });
        // The drag vector is the press minus the current point with y up; window pixels have y down.
        const engine::Vec2 drag = ShotSearch::DragVector(plan.AngleDegrees, plan.DragPixels);
        const engine::Vec2 centre{engine::Pointer::ScreenWidth() * 0.5f, engine::Pointer::ScreenHeight() * 0.5f};
        const engine::Vec2 half{drag.x * 0.5f, -drag.y * 0.5f};
        o_From = glm::round(centre + half);
        o_To = glm::round(centre - half);
    }

    // Press, move in even steps one a frame, hold a moment on the aim, release: through the
    // interface's pointer queue, like a finger's.
    void Drag(const engine::Vec2& i_From, const engine::Vec2& i_To) {
        engine::UiSystem* ui = engine::UiSystem::Current();
        const uint64_t first = engine::Time::FrameCount() + 1;
        auto at = [&](engine::PointerEvent::Type i_Type, const engine::Vec2& i_At, uint64_t i_Frame) {
            engine::PointerEvent e;
            e.type = i_Type;
            e.position = i_At;
            ui->SchedulePointer(e, i_Frame);
        };
        at(engine::PointerEvent::Type::Down, i_From, first);
        for (int k = 1; k <= kDragMoves; ++k)
            at(engine::PointerEvent::Type::Move, glm::mix(i_From, i_To, static_cast<float>(k) / kDragMoves),
               first + static_cast<uint64_t>(k));
        at(engine::PointerEvent::Type::Up, i_To, first + kDragMoves + kHoldFrames);
        game.Frames(kDragMoves + kHoldFrames + 1);
    }
};

TEST_P(TouchDuelTest, ADuelPlayedByTapsAndDragsEndsWithAVerdict) {
    MenuManager* menus = MenuManager::Instance();
    if (GetParam() > 1) {
        // As after a won level: the stored level moves on and the reset rebuilds the arena.
        game.Frames(3);
        CorvaneSDKSlim::StorageManager::Instance()->SetCurrentLevel(GetParam());
        GameManager::Instance()->ResetGame();
        game.Frames(1);
    }
    ASSERT_TRUE(game.Until([&] { return menus->IsScreenOpened("Screen_Welcome"); }, 3)) << "no welcome screen";
    ASSERT_TRUE(UiTestDriver::IsTappable("Tap To Start Button"));
    ASSERT_TRUE(UiTestDriver::Tap("Tap To Start Button"));
    game.Frames(UiTestDriver::FramesFor(0));
    ASSERT_EQ(State(), eGameState::Playing);
    EXPECT_TRUE(HUDManager::Instance()->GetMatchMaking()->IsOpen()) << "the opponent list spins first";

    WeaponSelectionManager* bar = HUDManager::Instance()->WeaponManager();
    ASSERT_TRUE(game.Until([&] { return bar->IsShown(); }, 12)) << "the duel never offered the weapon bar";
    EXPECT_FALSE(HUDManager::Instance()->GetMatchMaking()->IsOpen());
    EXPECT_FALSE(menus->IsScreenOpened("Screen_Welcome"));

    int thrown = 0;
    Player::OnPlayerThrown.Subscribe(&thrown, [&] { ++thrown; });
    int picks = 0, drags = 0;
    const uint64_t lastFrame = engine::Time::FrameCount() + static_cast<uint64_t>(kGameSecondsCap * 60);
    while (!HasVerdict() && engine::Time::FrameCount() < lastFrame) {
        Player* player = Arena()->Player();
        // The first turn offers the bar while the turn controller still waits; later ones select.
        if (State() == eGameState::Playing && bar->IsShown()) {
            const std::string name = TappableWeaponButton(picks);
            ASSERT_FALSE(name.empty()) << "the weapon bar is shown but no button takes a tap";
            ASSERT_TRUE(UiTestDriver::Tap(name));
            game.Frames(UiTestDriver::FramesFor(0));
            ++picks;
            ASSERT_EQ(Turn(), eGameplayState::PlayerTurn) << "tapping " << name << " did not arm the player";
            ASSERT_NE(player->HeldThrowable(), nullptr);
            EXPECT_FALSE(bar->IsShown());
            game.Frames(kThinkFrames);
        } else if (State() == eGameState::Playing && Turn() == eGameplayState::PlayerTurn && player->HeldThrowable() &&
                   !player->IsUnpinnedOrGettingUp()) {
            engine::Vec2 from, to;
            PlanThrow(from, to);
            engine::SceneObject* pressed = engine::UiSystem::Current()->Events().Raycast(from);
            ASSERT_NE(pressed, nullptr);
            ASSERT_EQ(pressed->Name(), "Input") << "the press would not land on the play area";
            const int before = thrown;
            Drag(from, to);
            ++drags;
            ASSERT_EQ(thrown, before + 1) << "the release did not throw";
        } else {
            game.Frames(1);
        }
    }
    Player::OnPlayerThrown.UnsubscribeAll(&thrown);

    ASSERT_TRUE(HasVerdict()) << "no verdict within " << kGameSecondsCap << " s of game time after " << picks
                              << " picks and " << drags << " throws";
    const bool playerDead = Arena()->Player()->IsPlayerDead();
    const bool aiDead = Arena()->AI()->IsPlayerDead();
    EXPECT_NE(playerDead, aiDead) << "exactly one fighter falls";
    EXPECT_EQ(State() == eGameState::Finished, aiDead) << "a win exactly when the opponent fell";
    EXPECT_GE(picks, 1);
    EXPECT_LE(picks - drags, 1) << "every weapon picked was thrown, but for one the verdict may cut short";
    EXPECT_EQ(thrown, drags);
    EXPECT_FALSE(bar->IsShown()) << "the level's end hides the bar";

    // The verdict's screen, where the menu has it.
    const char* screen = aiDead ? "Screen_LevelCompletedReward"
                                : (State() == eGameState::GamePreOver ? "Screen_LevelFailedwithRevive" : "Screen_LevelFailed");
    game.Seconds(0.5f);
    if (menus->MenuScreensRefs && menus->MenuScreensRefs->Find(screen)) {
        EXPECT_TRUE(menus->IsScreenOpened(screen)) << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TouchDuelTest, ::testing::Values(1, 2),
                         [](const auto& i_Info) { return "Level" + std::to_string(i_Info.param); });

}  // namespace
