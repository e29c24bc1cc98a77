// The first level's guide line on the real game: it draws the active entry's throw, counts an
// aim within the tolerance (inclusive) as correct, empties and moves to the next entry on each
// release, and has no entry past the last one.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "harness/GameHarness.h"
#include "screens/TrajectoryTutorial.h"
#include "screens/TrajectoryTutorialData.h"

namespace {

TEST(GuideLine, AimWithinTheToleranceIsCorrectAndEachReleaseMovesToTheNextEntry) {
    testing_harness::GameHarness game;
    TrajectoryTutorial& guide = *TrajectoryTutorial::Instance();
    const TrajectoryTutorialData& data = CorvaneSDKSlim::GameConfig::Instance()->GamePlay.TrajectoryTutorial;
    ASSERT_GE(data.m_TrajectoryTutorialDatas.size(), 2u);  // one per tutorial throw of the first level
    CorvaneSDKSlim::GameManager::Instance()->StartGame();
    game.Frames(2);
    ASSERT_EQ(guide.PlayerThrownCount(), 0);

    const TrajectoryData& first = data.m_TrajectoryTutorialDatas[0];
    const engine::Vec3 p = first.PushDirection;
    const float o = first.Offset;
    const struct {
        engine::Vec3 aim;
        bool correct;
    } cases[] = {{p, true},
                 {p + engine::Vec3(0, o * 0.999f, -o * 0.999f), true},  // up to the edges
                 {p + engine::Vec3(0, o * 1.01f, 0), false},
                 {p + engine::Vec3(0, 0, -o * 1.01f), false},
                 {p + engine::Vec3(5, 0, 0), true}};  // x is off the duel plane and not compared
    for (const auto& c : cases) EXPECT_EQ(guide.IsPushDirectionCorrect(c.aim), c.correct) << c.aim.y << " " << c.aim.z;

    guide.SetTrail(engine::Vec3(0, 1.5f, -2));
    ASSERT_NE(guide.Line(), nullptr);
    EXPECT_GT(guide.Line()->PositionCount(), 2);
    guide.SetCorrectColor();
    EXPECT_EQ(guide.Line()->StartColor(), data.CorrectGradient);

    guide.HideTutorial();
    EXPECT_EQ(guide.Line()->PositionCount(), 0);
    EXPECT_EQ(guide.Line()->StartColor(), data.StandardGradient);
    EXPECT_EQ(guide.ActiveData(), &data.m_TrajectoryTutorialDatas[1]);
    guide.HideTutorial();
    EXPECT_EQ(guide.ActiveData(), nullptr);
    guide.SetTrail(engine::Vec3(0, 1.5f, -2));
    EXPECT_EQ(guide.Line()->PositionCount(), 0);
    EXPECT_FALSE(guide.IsPushDirectionCorrect(p));
}

}  // namespace
