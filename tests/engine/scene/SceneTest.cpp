/*
 * Checks the order in which a scene wakes, starts, updates, disables and destroys components, and
 * how lookup, reparenting and batches behave around that. Probe components append their lifecycle
 * calls to one shared log, which the ordering tests compare with an expected list. The fixture
 * empties the log and resets the clock before a test, Add builds an object carrying a Probe, and
 * the Application steps whole frames. Tests empty the log again once the calls made during setup
 * no longer matter.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/AssetError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {
// Shared by the Probe components of all tests here; entries would carry over from one test to the
// next if SetUp did not empty it.
std::vector<std::string> g_Log;

// Records the order of the lifecycle calls it receives.
struct Probe : engine::Component {
    ENGINE_COMPONENT(Probe)
public:
    int order = 0;
    int ExecutionOrder() const override { return order; }
    void Awake() override { g_Log.push_back("Awake " + Name()); }
    void OnEnable() override { g_Log.push_back("OnEnable " + Name()); }
    void Start() override { g_Log.push_back("Start " + Name()); }
    void Update() override { g_Log.push_back("Update " + Name()); }
    void OnDisable() override { g_Log.push_back("OnDisable " + Name()); }
    void OnDestroy() override { g_Log.push_back("OnDestroy " + Name()); }
};

struct Killer : engine::Component {
    ENGINE_COMPONENT(Killer)
public:
    engine::SceneObject* victim = nullptr;
    void Update() override {
        if (victim) GetScene().Destroy(*victim);
        // Forgotten after one use, so a later Update does not hand an already destroyed object to
        // Destroy.
        victim = nullptr;
    }
};

struct SceneFixture : ::testing::Test {
    engine::Scene scene;
    // Must stay declared after scene: members are built in order and destroyed in reverse, so the
    // application is made from a live scene and goes first.
    engine::Application app{scene};
    void SetUp() override {
        g_Log.clear();
        engine::Time::Reset();
    }
    Probe* Add(const std::string& name, int order = 0, engine::SceneObject* parent = nullptr) {
        auto* o = scene.CreateObject(name, parent);
        auto* p = std::make_unique<Probe>().release();
        // Set before AddComponent, because outside a batch that call wakes the component at once
        // if its object is active. The object takes ownership there, so the returned pointer is
        // only good while the object lives.
        p->order = order;
        o->AddComponent(std::unique_ptr<engine::Component>(p));
        return p;
    }
};

TEST_F(SceneFixture, BatchWakesInExecutionOrderThenCreationOrder) {
    {
        engine::SceneBatch batch(scene);
        Add("late", 10);
        Add("early", -70);
        Add("zero-a");
        Add("storage", -300);
        Add("zero-b");
        // Waking happens here, sorted by order: -300, -70, 0, 0, 10. The two zeros keep the order
        // they were created in, and each component gets Awake and OnEnable together before the
        // next one wakes.
        batch.Close();
    }
    std::vector<std::string> expected = {"Awake storage", "OnEnable storage", "Awake early", "OnEnable early",
                                         "Awake zero-a", "OnEnable zero-a", "Awake zero-b", "OnEnable zero-b",
                                         "Awake late", "OnEnable late"};
    EXPECT_EQ(g_Log, expected);
}

TEST_F(SceneFixture, StartRunsOnceBeforeFirstUpdate) {
    Add("a");
    g_Log.clear();
    app.StepFrames(2);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Start a", "Update a", "Update a"}));
}

TEST_F(SceneFixture, InactiveObjectWakesOnlyWhenActivated) {
    auto* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    Add("child", 0, parent);
    EXPECT_TRUE(g_Log.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Awake child", "OnEnable child"}));
    g_Log.clear();
    // The second switch off and on gives only OnDisable and OnEnable; Awake is not repeated.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"OnDisable child", "OnEnable child"}));
}

TEST_F(SceneFixture, DestroyIsDeferredButObjectIsNoLongerFound) {
    Probe* p = Add("doomed");
    g_Log.clear();
    // Destruction has two halves: OnDisable and the disappearance from Find are immediate, while
    // OnDestroy and the removal from the roots wait for the frame step.
    scene.Destroy(p->GetSceneObject());
    EXPECT_EQ(scene.Find("doomed"), nullptr);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"OnDisable doomed"}));
    app.StepFrame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"OnDisable doomed", "OnDestroy doomed"}));
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(SceneFixture, DestroyDuringUpdateIsSafe) {
    // Created before the victim so that its Update comes first; the other way round, the victim
    // would already have updated when it is destroyed.
    auto* k = scene.CreateObject("killer")->AddComponent<Killer>();
    Probe* v = Add("victim");
    k->victim = &v->GetSceneObject();
    g_Log.clear();
    app.StepFrame();
    // The victim was destroyed before its Update in the same frame: it must not update.
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "Update victim"), 0);
    EXPECT_EQ(scene.Find("victim"), nullptr);
}

TEST_F(SceneFixture, FindIsDepthFirstAndSeesInactiveObjects) {
    auto* a = scene.CreateObject("a");
    auto* a1 = scene.CreateObject("x", a);
    auto* b = scene.CreateObject("b");
    scene.CreateObject("x", b);
    a->SetActive(false);
    // Two objects are named "x". The search goes down through a, although inactive, before it
    // reaches b, so a1 wins.
    EXPECT_EQ(scene.Find("x"), a1);
    EXPECT_EQ(a->GetTransform().Find("x"), &a1->GetTransform());
}

TEST_F(SceneFixture, ReparentKeepsWorldPose) {
    auto* p = scene.CreateObject("p");
    p->GetTransform().SetPosition({1, 2, 3});
    p->GetTransform().SetEulerAngles({0, 90, 0});
    auto* c = scene.CreateObject("c");
    c->GetTransform().SetPosition({5, 0, 0});
    // With true, the local pose is recomputed: the offset from p is (4, -2, -3), which must also
    // be turned back by p's 90 degrees. Keeping (5, 0, 0) as the local position would move c in
    // the world.
    c->SetParent(p, true);
    const engine::Vec3 w = c->GetTransform().Position();
    EXPECT_NEAR(w.x, 5, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
}

TEST_F(SceneFixture, ComponentLookupsIncludeInactiveOnlyWhenAsked) {
    auto* root = scene.CreateObject("root");
    auto* child = scene.CreateObject("child", root);
    child->AddComponent<Probe>();
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
}

}  // namespace

namespace {
// Bad content met while waking: its Awake throws as a component reading bad data does.
struct BatchFaultyAwake : engine::Component {
    ENGINE_COMPONENT(BatchFaultyAwake)
public:
    void Awake() override { throw engine::AssetError("templates/faulty.json", "Faulty.field", "expected a number"); }
};

// Waking runs in Close, never in the destructor: the error reaches the caller (a destructor
// throwing would end the process), and the scene's batches stay usable afterwards.
TEST_F(SceneFixture, AnErrorWhileABatchWakesReachesTheCallerAndLaterBatchesWake) {
    EXPECT_THROW(
        {
            engine::SceneBatch batch(scene);
            scene.CreateObject("faulty")->AddComponent<BatchFaultyAwake>();
            batch.Close();
        },
        engine::AssetError);
    // Here the exception leaves the block before Close, so the component stays unwoken and only
    // the batch's destructor runs.
    EXPECT_THROW(
        {
            engine::SceneBatch batch(scene);
            Add("never woken");
            throw engine::AssetError("templates/x.json", "X", "failed while building");
        },
        engine::AssetError);
    g_Log.clear();
    {
        engine::SceneBatch batch(scene);
        Add("after");
        EXPECT_TRUE(g_Log.empty());
        batch.Close();
    }
    // The batch left by the exception gave up its level: this one was the outermost and woke
    // its own component with the one left pending.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Awake never woken", "OnEnable never woken", "Awake after", "OnEnable after"}));
    // With no batch open, waking is immediate again, which shows that the nesting level went back
    // to zero.
    Add("outside");
    EXPECT_EQ(g_Log.back(), "OnEnable outside");
}

}  // namespace
