/*
 * Checks the dispatcher that carries work from any thread to the main thread, using a real scene
 * and application. Work enters through the static Post or through Enqueue on the instance, and
 * runs when the application steps a frame. Frame count and game time, reset before each test, show
 * when it ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "services/MainThreadDispatcher.h"

namespace {

using CorvaneSDKSlim::MainThreadDispatcher;

// The application is built on a reference to the scene, so the scene is declared first and
// TearDown releases it last.
struct DispatcherFixture : ::testing::Test {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>(*scene);
    MainThreadDispatcher* dispatcher = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        dispatcher = MainThreadDispatcher::Instance();
    }
    void TearDown() override {
        app.reset();
        scene.reset();
    }
};

// Work posted by other threads runs on the main thread, in the first frame after it was posted.
TEST_F(DispatcherFixture, WorkFromOtherThreadsRunsOnTheMainThreadInTheNextFrame) {
    ASSERT_NE(dispatcher, nullptr);
    app->StepFrame();
    const std::thread::id mainThread = std::this_thread::get_id();
    struct Ran {
        std::thread::id thread;
        uint64_t frame;
        int order;
    };
    // No lock is needed here: the workers only post closures, and the closures append while the
    // main thread steps a frame.
    std::vector<Ran> ran;
    const uint64_t postedAfterFrame = engine::Time::FrameCount();
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&, i] {
            for (int k = 0; k < 25; ++k)
                EXPECT_TRUE(MainThreadDispatcher::Post(
                    [&, i, k] { ran.push_back({std::this_thread::get_id(), engine::Time::FrameCount(), i * 100 + k}); }));
        });
    for (std::thread& t : workers) t.join();
    // All workers have finished, yet nothing has run, because posting only queues and a frame has
    // to be stepped first.
    EXPECT_TRUE(ran.empty());

    app->StepFrame();

    ASSERT_EQ(ran.size(), 100u);
    for (const Ran& r : ran) {
        EXPECT_EQ(r.thread, mainThread);
        EXPECT_EQ(r.frame, postedAfterFrame + 1);
    }
    // Each thread's work keeps the order it was posted in.
    for (int i = 0; i < 4; ++i) {
        // Ids are i * 100 + k with k below 25, so dividing by 100 gives the thread back: 307 is
        // item 7 of thread 3. Items of different threads may interleave freely.
        int last = -1;
        for (const Ran& r : ran)
            if (r.order / 100 == i) {
                EXPECT_GT(r.order, last);
                last = r.order;
            }
    }
}

TEST_F(DispatcherFixture, WorkQueuedWhileDrainingWaitsForTheNextFrame) {
    std::vector<uint64_t> frames;
    dispatcher->Enqueue([&] {
        frames.push_back(engine::Time::FrameCount());
        // The inner item is added while the queue is being worked off. Running it in the same
        // frame would let work that queues itself again hold up that frame for ever.
        dispatcher->Enqueue([&] { frames.push_back(engine::Time::FrameCount()); });
    });
    app->StepFrames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(DispatcherFixture, DelayedWorkRunsAfterItsDelayOfGameTime) {
    float ranAt = -1;
    dispatcher->Enqueue([&] { ranAt = engine::Time::GameTime(); }, 0.5f);
    // 0.4 s is short of the 0.5 s delay and the next step brings the total to 0.6 s; the starting
    // value of -1 means not run yet.
    app->StepSeconds(0.4f);
    EXPECT_LT(ranAt, 0.0f);
    app->StepSeconds(0.2f);
    EXPECT_NEAR(ranAt, 0.5f, 0.05f);
}

TEST_F(DispatcherFixture, PostWithoutADispatcherReportsTheLoss) {
    scene->Destroy(dispatcher->GetSceneObject());
    app->StepFrame();
    bool ran = false;
    // With the dispatcher destroyed, the false result is how the caller learns that its work was
    // dropped and will not run later.
    EXPECT_FALSE(MainThreadDispatcher::Post([&] { ran = true; }));
    app->StepFrame();
    EXPECT_FALSE(ran);
}

}  // namespace
