/*
 * Checks how a singleton component is created, found, deduplicated, kept and replaced within a
 * scene. Jukebox counts its awake events, which shows whether an instance was initialised. Each
 * test gets a new scene and application, and steps a frame after a removal before looking at what
 * is left.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "framework/Singleton.h"

namespace {
struct Jukebox : CorvaneSDKSlim::Singleton<Jukebox> {
    ENGINE_COMPONENT(Jukebox)
public:
    int awakeEvents = 0;

protected:
    void OnAwakeEvent() override { ++awakeEvents; }
};

// The application is built on the scene, so scene must stay declared first: members are
// constructed in that order and destroyed in reverse.
struct SingletonFixture : ::testing::Test {
    engine::Scene scene;
    engine::Application app{scene};
};

TEST_F(SingletonFixture, InstanceCreatesANamedObjectOnceAndIsInstanceNullNeverCreates) {
    EXPECT_TRUE(Jukebox::IsInstanceNull());
    EXPECT_EQ(scene.RootCount(), 0u);
    Jukebox* first = Jukebox::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject().Name(), "[Singleton] Jukebox");
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_FALSE(Jukebox::IsInstanceNull());
    EXPECT_EQ(first->awakeEvents, 1);
}

TEST_F(SingletonFixture, LaterDuplicateRemovesItsWholeObjectWithoutInitialising) {
    Jukebox* first = scene.CreateObject("first")->AddComponent<Jukebox>();
    engine::SceneObject* dupObject = scene.CreateObject("second");
    scene.CreateObject("child", dupObject);
    Jukebox* duplicate = dupObject->AddComponent<Jukebox>();
    // Read before the frame step, because the duplicate goes away with its object and child during
    // that step.
    EXPECT_EQ(duplicate->awakeEvents, 0);
    app.StepFrame();
    EXPECT_EQ(scene.Find("second"), nullptr);
    EXPECT_EQ(scene.Find("child"), nullptr);
    EXPECT_EQ(Jukebox::Instance(), first);
}

TEST_F(SingletonFixture, DontDestroyLoadMovesToTheRootAndSurvivesASceneClear) {
    engine::SceneObject* parent = scene.CreateObject("level stuff");
    engine::SceneObject* holder = scene.CreateObject("jukebox", parent);
    Jukebox* j = nullptr;
    {
        engine::SceneBatch batch(scene);
        j = holder->AddComponent<Jukebox>();
        // Set while the batch is still open; by the time it has closed, the holder has already
        // left its parent.
        j->DontDestroyLoad = true;
        batch.Close();
    }
    EXPECT_EQ(holder->Parent(), nullptr);
    scene.Clear();
    app.StepFrame();
    EXPECT_EQ(scene.Find("level stuff"), nullptr);
    EXPECT_EQ(scene.Find("jukebox"), holder);
    EXPECT_EQ(Jukebox::Instance(), j);
}

TEST_F(SingletonFixture, DestroyedInstanceIsFoundAnewOnTheNextCall) {
    Jukebox* first = Jukebox::Instance();
    scene.Destroy(first->GetSceneObject());
    app.StepFrame();
    EXPECT_TRUE(Jukebox::IsInstanceNull());
    Jukebox* second = Jukebox::Instance();
    EXPECT_NE(second, nullptr);
    // The new instance is not compared with the old pointer, since a new object may get the same
    // address.
    EXPECT_FALSE(second->IsDestroyed());
}

}  // namespace
