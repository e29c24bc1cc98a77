/*
 * Runs particle systems described in JSON through an Application in small frames and checks how
 * many particles live, where they go and when the system counts as stopped. Most tests build a
 * system with Make, step the clock and then read the particles or state flags; others drive the
 * system directly with Simulate, Play and Stop. Fixed ranges such as [25, 25] take chance out of a
 * count, and long lifetimes keep particles from dying during a run, so the live count equals the
 * number emitted. The clock and the random seed are shared, static state, which the fixture resets
 * before each test.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // The random source is static, so without a fixed seed the draws would depend on which
        // tests ran before.
        engine::Random::Seed(7);
    }

    // A system read from template data, as effect templates carry it.
    ParticleSystem* Make(const char* i_Json, const std::string& i_Name = "fx") {
        auto ps = std::make_unique<ParticleSystem>();
        engine::Json data = engine::Json::parse(i_Json);
        engine::Reflector r(data, true, "test", "");
        // The settings are read before the component joins the scene, so whatever attaching sets
        // off already sees them.
        ps->Reflect(r);
        r.CheckUnclaimed();
        // The scene takes ownership. The returned pointer is only borrowed and ends with the
        // object.
        return static_cast<ParticleSystem*>(m_Scene.CreateObject(i_Name)->AddComponent(std::move(ps)));
    }

    void Frames(int n) { m_App.StepFrames(n, 1.0f / 60.0f); }

    engine::Scene m_Scene;
    // Declared after the scene because it holds on to it: members are built in this order and
    // destroyed in reverse.
    engine::Application m_App{m_Scene};
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountOnceAndEveryParticleDiesWithinItsLifetime) {
    auto* ps = Make(R"({ "main": { "duration": 1, "looping": false, "startLifetime": [0.5, 1.0], "startSpeed": [1, 2] },
                         "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": [25, 25] } ] },
                         "shape": { "shape": "Sphere", "radius": 0.1 } })");
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 25);
    EXPECT_TRUE(ps->IsAlive());
    // Nothing dies before the shortest lifetime, everything by the longest.
    engine::Application& app = m_App;
    // With the first frame this makes about 0.47 s, just short of the shortest lifetime of 0.5 s.
    app.StepSeconds(0.45f);
    EXPECT_EQ(ps->ParticleCount(), 25);
    // Now about 1.07 s have passed, beyond both the longest lifetime and the duration of 1 s.
    app.StepSeconds(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    Frames(1);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsPerSecondAndLoopsRepeatBursts) {
    // The lifetimes of 10 s outlast each run, so the live count is the emitted count. The repeated
    // burst fires at 0.2, 0.3 and 0.4 s, giving 3 * 5 = 15; the capped case would emit about 100
    // but stays at 7.
    struct Case {
        const char* json;
        float seconds;
        int expectedEmitted;
        int tolerance = 0;  // the rate's fractional carry may land a frame either side
    } cases[] = {
        // 20 per second for 1.5 s.
        {R"({ "main": { "duration": 5, "startLifetime": [10, 10] }, "emission": { "rateOverTime": 20 } })", 1.5f, 30, 1},
        // A looping 0.5 s cycle fires its burst of 4 at the start of each of 3 cycles in 1.25 s.
        {R"({ "main": { "duration": 0.5, "looping": true, "startLifetime": [10, 10] },
              "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": [4, 4] } ] } })", 1.25f, 12},
        // A burst repeated 3 times, 0.1 s apart.
        {R"({ "main": { "duration": 2, "startLifetime": [10, 10] },
              "emission": { "rateOverTime": 0, "bursts": [ { "time": 0.2, "count": [5, 5], "cycles": 3, "interval": 0.1 } ] } })",
         1.0f, 15},
        // maxParticles caps what is alive.
        {R"({ "main": { "startLifetime": [10, 10], "maxParticles": 7 }, "emission": { "rateOverTime": 100 } })", 1.0f, 7},
    };
    for (const Case& c : cases) {
        auto* ps = Make(c.json);
        m_App.StepSeconds(c.seconds);
        // Cases that leave the tolerance at 0 must match exactly.
        EXPECT_NEAR(ps->ParticleCount(), c.expectedEmitted, c.tolerance) << c.json;
        m_Scene.Destroy(ps->GetSceneObject());
        // Gives the removal a frame to complete before the next case makes its system.
        Frames(1);
    }
}

TEST_F(ParticleSystemTest, StartDelayHoldsEmission) {
    auto* ps = Make(R"({ "main": { "startDelay": 0.5, "startLifetime": [10, 10] }, "emission": { "rateOverTime": 10,
                         "bursts": [ { "time": 0, "count": [3, 3] } ] } })");
    m_App.StepSeconds(0.4f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    m_App.StepSeconds(0.2f);
    // The delay ended at 0.5 s, so by 0.6 s the burst of 3 has fired. The rate of 10 per second
    // may have added a particle in the last 0.1 s, hence a lower limit and not an exact count.
    EXPECT_GE(ps->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    const char* json = R"({ "main": { "startLifetime": [0.5, 2], "startSpeed": [1, 5], "startSize": [0.1, 0.3],
                                      "startColor": "#ff0000", "startColor2": "#0000ff", "gravityModifier": 1,
                                      "simulationSpace": "World" },
                            "emission": { "rateOverTime": 40, "bursts": [ { "time": 0, "count": [10, 20] } ] },
                            "shape": { "shape": "Cone", "angle": 30, "radius": 0.2 } })";
    // Seeds before building the system, so draws made while it is created are covered too.
    auto run = [&](uint64_t seed) {
        engine::Random::Seed(seed);
        auto* ps = Make(json);
        m_App.StepSeconds(1.0f);
        // Taken as a separate vector because the system is destroyed before the comparison.
        std::vector<ParticleSystem::Particle> out = ps->Particles();
        m_Scene.Destroy(ps->GetSceneObject());
        Frames(1);
        return out;
    };
    // The clock is not reset between these runs, so equal results for a and b also show that
    // particles do not depend on the absolute time.
    const auto a = run(11), b = run(11), c = run(12);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        // Exact comparison on purpose: the same seed and the same steps must repeat the same
        // arithmetic.
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].velocity, b[i].velocity);
        EXPECT_EQ(a[i].startColor, b[i].startColor);
        EXPECT_EQ(a[i].lifetime, b[i].lifetime);
    }
    bool differs = a.size() != c.size();
    // Runs only while no difference is known. If the sizes differ the loop is skipped, so c is
    // never indexed past its end.
    for (size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].position != c[i].position;
    EXPECT_TRUE(differs);
}

TEST_F(ParticleSystemTest, ShapesEmitWhereTheySay) {
    struct Case {
        const char* shape;
        float angle;
    } cases[] = {{"Sphere", 0}, {"Hemisphere", 0}, {"Cone", 20}};
    for (const Case& c : cases) {
        const std::string json = std::string(R"({ "main": { "startSpeed": [1, 1], "startLifetime": [10, 10], "simulationSpace": "World" },
            "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": [200, 200] } ] },
            "shape": { "shape": ")") + c.shape + R"(", "radius": 0.5, "angle": )" + std::to_string(c.angle) + " } }";
        auto* ps = Make(json.c_str());
        Frames(1);
        ASSERT_EQ(ps->ParticleCount(), 200);
        int backwards = 0;
        for (const auto& p : ps->Particles()) {
            EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-3f);
            // Winds the motion back to the point of emission, which works because the velocity
            // stays constant in these cases. That point must lie within the shape's radius of 0.5.
            const engine::Vec3 start = p.position - p.velocity * p.age;
            EXPECT_LE(glm::length(start), 0.5f + 1e-3f);
            // The small margin keeps directions that are sideways but for rounding from counting
            // as backwards.
            if (p.velocity.z < -1e-4f) ++backwards;
            if (std::string(c.shape) == "Cone") {
                // The angle is measured from the forward axis to the edge, so a cone of 20 spreads
                // 40 degrees across.
                EXPECT_LE(engine::math::Angle(p.velocity, engine::math::kForward), c.angle + 0.01f);
            }
        }
        if (std::string(c.shape) == "Sphere") {
            // A full sphere sends about 100 of the 200 backwards; 50 leaves ample room for chance.
            // The other two shapes must send none.
            EXPECT_GT(backwards, 50);
        } else {
            EXPECT_EQ(backwards, 0) << c.shape;
        }
        m_Scene.Destroy(ps->GetSceneObject());
        Frames(1);
    }
}

TEST_F(ParticleSystemTest, GravityPullsWorldParticlesDown) {
    auto* ps = Make(R"({ "main": { "startSpeed": [0, 0], "startLifetime": [10, 10], "gravityModifier": 2,
                                   "simulationSpace": "World" },
                         "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": [1, 1] } ] } })");
    Frames(1);
    m_App.StepSeconds(0.5f);
    ASSERT_EQ(ps->ParticleCount(), 1);
    // Guards the next check: with no gravity both sides would be zero and it would pass without
    // proving anything.
    ASSERT_LT(engine::Physics::Gravity().y, -1.0f);
    // Starting from rest, velocity is acceleration times time. Using the particle's own age makes
    // the exact frame of its birth irrelevant.
    EXPECT_NEAR(ps->Particles()[0].velocity.y, 2 * engine::Physics::Gravity().y * ps->Particles()[0].age, 1e-3f);
}

TEST_F(ParticleSystemTest, StopActionsRunWhenTheLastParticleDies) {
    // Used as a printf format with %s for the stop action, so a literal percent sign added to this
    // JSON would have to be doubled.
    const char* base = R"({ "main": { "duration": 0.2, "looping": false, "startLifetime": [0.3, 0.3], "stopAction": "%s" },
                            "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": [3, 3] } ] } })";
    char json[512];
    std::snprintf(json, sizeof json, base, "Disable");
    auto* disabled = Make(json, "disabled");
    std::snprintf(json, sizeof json, base, "Callback");
    auto* called = Make(json, "called");
    int calls = 0;
    called->SetStoppedCallback([&] { ++calls; });

    // Emission ended at 0.2 s but the particles live for 0.3 s, so no stop action may have run
    // yet.
    m_App.StepSeconds(0.25f);
    EXPECT_TRUE(disabled->GetSceneObject().ActiveSelf());
    EXPECT_EQ(calls, 0);
    // At 0.45 s the particles are gone and both actions have run.
    m_App.StepSeconds(0.2f);
    EXPECT_FALSE(disabled->GetSceneObject().ActiveSelf());
    EXPECT_EQ(calls, 1);
    // Staying stopped must not call the callback again.
    m_App.StepSeconds(0.5f);
    EXPECT_EQ(calls, 1);
    // Re-enabling a pooled effect plays it again from the start.
    disabled->GetSceneObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(disabled->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesLiveOutAndClearEndsAtOnce) {
    auto* ps = Make(R"({ "main": { "startLifetime": [1, 1] }, "emission": { "rateOverTime": 30 } })");
    m_App.StepSeconds(0.5f);
    const int before = ps->ParticleCount();
    ASSERT_GT(before, 0);
    ps->Stop();
    Frames(1);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // The particles live for 1 s and are at most about half a second old, so what this rules out
    // is new ones being emitted after Stop.
    EXPECT_LE(ps->ParticleCount(), before);
    // Emission is started again so that the clearing stop acts on a running system. Its effect is
    // checked without a frame in between.
    ps->Play();
    EXPECT_TRUE(ps->IsEmitting());
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, SimulateAdvancesByTheGivenTimeAndPauses) {
    auto* ps = Make(R"({ "main": { "startLifetime": [10, 10], "playOnAwake": false }, "emission": { "rateOverTime": 8 } })");
    // A step of zero emits nothing but leaves the system paused at its start. The calls in the
    // loop pass false last, so their time adds up.
    ps->Simulate(0, true, true);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPaused());
    // 1/32 has an exact binary form, so the steps sum to exactly one second. At 8 per second each
    // step adds 0.25 of a particle, and the count can be checked without a tolerance.
    for (int i = 0; i < 32; ++i) ps->Simulate(1.0f / 32, true, false);  // one second in fixed steps
    EXPECT_EQ(ps->ParticleCount(), 8);
    Frames(30);  // paused: frames do not move it
    EXPECT_EQ(ps->ParticleCount(), 8);
    EXPECT_NEAR(ps->PlaybackTime(), 1.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ChildrenFollowThePlayStopAndAliveCalls) {
    auto* parent = Make(R"({ "main": { "playOnAwake": false, "looping": true, "startLifetime": [0.2, 0.2] },
                             "emission": { "rateOverTime": 20 } })");
    auto child = std::make_unique<ParticleSystem>();
    child->Main().playOnAwake = false;
    child->Main().startLifetime = {0.2f, 0.2f};
    auto* c = static_cast<ParticleSystem*>(m_Scene.CreateObject("child", &parent->GetSceneObject())->AddComponent(std::move(child)));
    EXPECT_FALSE(parent->IsAlive());
    parent->Play();
    EXPECT_TRUE(c->IsPlaying());
    // Stops the parent alone. The 20 frames that follow last 0.33 s, longer than its particles'
    // 0.2 s.
    parent->Stop(false);
    Frames(20);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));  // the child still emits
    // Without arguments the stop reaches the child as well, so after another 0.33 s neither has
    // particles left.
    parent->Stop();
    Frames(20);
    EXPECT_FALSE(parent->IsAlive(true));
}

TEST_F(ParticleSystemTest, ColorAndSizeOverLifetimeShapeTheBillboards) {
    auto* ps = Make(R"({ "main": { "startLifetime": [1, 1], "startSpeed": [0, 0], "startSize": [2, 2], "startColor": "#ffffff" },
                         "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": [1, 1] } ] },
                         "colorOverLifetime": { "enabled": true, "keys": [ { "time": 0, "color": [1, 1, 1, 1] },
                                                                            { "time": 1, "color": [1, 0, 0, 0] } ] },
                         "sizeOverLifetime": { "enabled": true, "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0 } ] } })");
    Frames(1);
    m_App.StepSeconds(0.5f);
    ASSERT_EQ(ps->ParticleCount(), 1);
    // The lifetime is 1 s, so the age in seconds is also the fraction of life used by both curves.
    const float life = ps->Particles()[0].age;
    std::vector<engine::DynamicVertex> v;
    std::vector<uint32_t> idx;
    ps->BuildBillboards(engine::ViewPoint{}, v, idx);
    ASSERT_EQ(v.size(), 4u);
    ASSERT_EQ(idx.size(), 6u);
    // Two neighbouring corners are one side apart: the start size of 2 scaled by a curve falling
    // from 1 to 0, so about 1 at half life.
    EXPECT_NEAR(glm::length(v[1].position - v[0].position), 2 * (1 - life), 1e-3f);
    EXPECT_NEAR(v[0].color.a, 1 - life, 1e-3f);
    // The colour runs from opaque white to transparent red: green and alpha fall together while
    // red stays at 1.
    EXPECT_NEAR(v[0].color.g, 1 - life, 1e-3f);
    EXPECT_NEAR(v[0].color.r, 1, 1e-5f);
}

}  // namespace
