// How well the real fighter keeps its feet: left standing for a minute of game time it stays
// where it was put, and knocked flat it is standing again within a bounded time. The figures
// measured are printed for the README.
#include "DuelistFixture.h"

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>

#include "damage/DismembermentManager.h"

namespace duelist_test {
namespace {

using engine::BehaviourState;

TEST_F(DuelistFixture, StandingForAMinuteNeitherDriftsNorShakes) {
    Ground();
    Character* c = Spawn("PlayerFighter", Vec3(0, 0, -2));
    Seconds(2);  // settled on its feet
    const Vec3 start = c->Rig()->HipsCenter();
    float drift = 0, jitter = 0;
    Vec3 last = start;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        app->StepFrame();
        const Vec3 hips = c->Rig()->HipsCenter();
        drift = std::max(drift, glm::distance(hips, start));
        jitter = std::max(jitter, glm::distance(hips, last));  // largest move in one frame
        last = hips;
        ASSERT_EQ(State(c), BehaviourState::Puppet) << "fell at frame " << frame;
    }
    std::printf("[ figures  ] standing 60 s: hips drift %.4f m at most, largest move in one frame %.5f m\n", drift, jitter);
    EXPECT_LT(drift, 0.02f);
    EXPECT_LT(jitter, 0.002f);
}

TEST_F(DuelistFixture, KnockedFlatIsStandingAgainWithinFourSeconds) {
    Ground();
    // Knocked over both ways: thrown back (lands face up) and forward (face down).
    for (float push : {-20.0f, 20.0f}) {
        SCOPED_TRACE(push);
        Character* c = Spawn("PlayerFighter", Vec3(0, 0, 0));
        Seconds(1);
        c->DismemberedManager()->PushAllBody(eBodyPart::Spine, Vec3(0, 4, push), 0, false);
        int frames = 0;
        float lowest = 10;
        while (frames < 10 * 60 && (frames < 10 || State(c) != BehaviourState::Puppet)) {
            app->StepFrame();
            lowest = std::min(lowest, c->Rig()->HipsCenter().y);
            ++frames;
        }
        const float seconds = static_cast<float>(frames) / 60.0f;
        std::printf("[ figures  ] knocked over (push %+.0f along z): hips down to %.2f m, standing again after %.2f s\n",
                    push, lowest, seconds);
        EXPECT_LT(lowest, 0.4f) << "it went down";
        EXPECT_EQ(State(c), BehaviourState::Puppet);
        EXPECT_LT(seconds, 4.0f);
        Seconds(1);
        EXPECT_EQ(State(c), BehaviourState::Puppet) << "and stays up";
        scene->DestroyImmediate(c->GetSceneObject());
    }
}

}  // namespace
}  // namespace duelist_test
