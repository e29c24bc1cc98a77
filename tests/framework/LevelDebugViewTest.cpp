/*
 * Opens the debug view on level 5 in a headless game and works it through the keyboard. K must
 * knock the player over without costing health, and N must replace the arena with that of the next
 * level.
 */
#include <gtest/gtest.h>

#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismembermentManager.h"
#include "engine/input/Keyboard.h"
#include "framework/Level.h"
#include "framework/LevelDebugView.h"
#include "harness/GameHarness.h"

namespace {

// Looks the arena up afresh on each call, because N swaps it for another object. Returns null if
// no arena is there or it has no Level.
Level* ShownArena(engine::Scene& i_Scene) {
    engine::SceneObject* arena = i_Scene.Find("Debug Arena");
    return arena ? arena->GetComponent<Level>() : nullptr;
}

TEST(LevelDebugViewTest, BuildsTheLevelsArenaWithBothFightersStandingAndKnocksThemOverOnKeys) {
    testing_harness::GameHarness game;
    LevelDebugView* view = LevelDebugView::Open(game.Scene(), 5);
    game.Seconds(2);
    Level* level = ShownArena(game.Scene());
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Player(), nullptr);
    ASSERT_NE(level->AI(), nullptr);
    EXPECT_TRUE(level->AI()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(level->IsAnyCharacterUnPinned()) << "both stand on their spawn points";
    // The key is held for one whole frame and released for another, so the view gets to see the
    // press.
    engine::Keyboard::Push(engine::Key::K, true);
    game.Frames(1);
    engine::Keyboard::Push(engine::Key::K, false);
    game.Frames(1);
    EXPECT_TRUE(level->Player()->IsUnpinnedOrGettingUp());
    EXPECT_FALSE(level->AI()->IsUnpinnedOrGettingUp());
    EXPECT_FLOAT_EQ(level->Player()->DismemberedManager()->BodyHealth(), 100) << "a knock, not a hit";

    engine::Keyboard::Push(engine::Key::N, true);
    game.Frames(1);
    engine::Keyboard::Push(engine::Key::N, false);
    game.Frames(1);
    EXPECT_EQ(view->LevelNumber(), 6);
    Level* next = ShownArena(game.Scene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, level);
    ASSERT_NE(next->Player(), nullptr);
    EXPECT_TRUE(next->Player()->GetSceneObject().ActiveSelf());
    // Key state is shared by the process and would otherwise reach later tests.
    engine::Keyboard::Reset();
}

}  // namespace
