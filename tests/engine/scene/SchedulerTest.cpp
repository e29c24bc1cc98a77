/*
 * Checks delayed calls and coroutine routines started on a component: cancelling by name, scaled
 * and unscaled time, ending with their object, and running in due order without heap use. The
 * fixture puts one Host in a fresh scene, tests start work on it, and stepping the Application
 * moves the clock on. Counters captured by reference show what has run. Time is reached through
 * static calls and outlives a test, which is why SetUp resets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/AllocationCounter.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {
struct Host : engine::Component {
    ENGINE_COMPONENT(Host)
};

struct SchedulerFixture : ::testing::Test {
    engine::Scene scene;
    engine::Application app{scene};
    Host* host = nullptr;
    void SetUp() override {
        engine::Time::Reset();
        host = scene.CreateObject("host")->AddComponent<Host>();
    }
};

// Counts 1 on starting, 2 after the wait and 3 one frame later. The reference is kept while the
// coroutine is suspended, so the caller's int must outlive the routine.
engine::Routine Count(int& io_Steps, float i_Wait, bool i_Realtime) {
    ++io_Steps;
    co_await (i_Realtime ? engine::WaitForSecondsRealtime(i_Wait) : engine::WaitForSeconds(i_Wait));
    ++io_Steps;
    co_await engine::NextFrame();
    ++io_Steps;
}

TEST_F(SchedulerFixture, NamedCallIsCancelledByName) {
    int a = 0, b = 0;
    host->Invoke("A", 0.5f, [&] { ++a; });
    host->Invoke("B", 0.5f, [&] { ++b; });
    host->CancelInvoke("A");
    EXPECT_FALSE(host->IsInvoking("A"));
    EXPECT_TRUE(host->IsInvoking("B"));
    app.StepSeconds(1.0f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SchedulerFixture, ScaledCallWaitsLongerUnderSlowMotionUnscaledDoesNot) {
    int scaled = 0, unscaled = 0;
    engine::Time::SetTimeScale(0.5f);
    host->Invoke("S", 0.3f, [&] { ++scaled; });
    host->Invoke("U", 0.3f, [&] { ++unscaled; }, true);
    // At half speed 0.35 s advances game time by 0.175 s, short of 0.3; the next 0.3 s brings it
    // to 0.325 s. The call made with true ignores the scale and is already due.
    app.StepSeconds(0.35f);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    app.StepSeconds(0.3f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(SchedulerFixture, RoutineRunsToFirstWaitAtOnceAndResumesLater) {
    int steps = 0;
    host->StartRoutine(Count(steps, 0.2f, false));
    EXPECT_EQ(steps, 1);
    app.StepSeconds(0.1f);
    EXPECT_EQ(steps, 1);
    ASSERT_TRUE(app.StepUntil([&] { return steps == 2; }, 60));
    EXPECT_GE(engine::Time::GameTime(), 0.2f);
    // Waits are only checked once a frame, so resuming may come late, but by less than two frames
    // of 1/60 s.
    EXPECT_LT(engine::Time::GameTime(), 0.2f + 2.0f / 60.0f);
    app.StepFrame();
    EXPECT_EQ(steps, 3);
}

TEST_F(SchedulerFixture, RoutineStopsWhenObjectIsDeactivated) {
    int steps = 0;
    host->StartRoutine(Count(steps, 0.1f, true));
    host->GetSceneObject().SetActive(false);
    app.StepSeconds(0.5f);
    EXPECT_EQ(steps, 1);
    // The routine is dropped, not left suspended, so activating the object again would have
    // nothing to resume.
    EXPECT_EQ(scene.GetScheduler().RunningRoutines(), 0u);
}

TEST_F(SchedulerFixture, CallsDieWithTheirComponent) {
    int calls = 0;
    host->Invoke("X", 0.1f, [&] { ++calls; });
    scene.Destroy(host->GetSceneObject());
    app.StepSeconds(0.5f);
    EXPECT_EQ(calls, 0);
}

// Calls that fall due in the same frame run earliest first, equal times in the order they were
// made; once the scheduler has run as many at once before, running them takes nothing from the
// heap, long names included.
TEST_F(SchedulerFixture, DueCallsRunEarliestFirstWithoutAllocating) {
    std::string order;
    order.reserve(16);
    const char* names[] = {"a call with a name too long for a short string", "B", "C", "D"};
    const float dues[] = {0.03f, 0.01f, 0.03f, 0.02f};
    long made = 0;
    for (int round = 0; round < 2; ++round) {
        order.clear();
        for (int i = 0; i < 4; ++i) {
            const char tag = static_cast<char>('0' + i);
            host->Invoke(names[i], dues[i], [&order, tag] { order.push_back(tag); });
        }
        render_test::AllocationCounter counter;
        // One frame of 0.05 s passes all four due times. Tags 1 (0.01) and 3 (0.02) run first,
        // then 0 and 2, which tie at 0.03 and keep call order: "1302".
        app.StepFrame(0.05f);
        // Overwritten in each round, so the check below sees the second one; the first lets the
        // scheduler grow its storage.
        made = static_cast<long>(counter.Count());
        EXPECT_EQ(order, "1302") << "round " << round;
    }
    if (render_test::AllocationCounter::Active()) {
        EXPECT_EQ(made, 0);
    }
}

}  // namespace
