// One physics step of a duel arena: two ragdoll fighters standing on the ground, 20 loose bodies
// (weapons and fragments, half of them small continuous-collision balls), a few static platforms.
// Measures our step (muscles, transform sync, native step, write-back, contacts) and raw Bullet
// stepping a copy of the same native bodies and constraints.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "LooseBodies.h"
#include "RawBulletCopy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

using engine::Vec3;

constexpr float kPhysicsStep = 1.0f / 60.0f;

// Owns the scene, while world is a borrowed pointer obtained from it, so it must not be used once
// the scene is gone. The constructor also sets process-wide state (the fixed time step and the
// current scene), so two arenas alive at once would share it.
struct Arena {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::PhysicsWorld* world = nullptr;

    Arena() {
        engine::Time::Reset();
        // Must match the step handed to world->Step, or components reading the fixed delta would
        // run at a different rate from the bodies.
        engine::Time::SetFixedDeltaTime(kPhysicsStep);
        engine::Scene::SetCurrent(scene.get());
        world = &engine::PhysicsWorld::Get(*scene);
        auto box = [&](const Vec3& at, const Vec3& size) {
            auto* o = scene->CreateObject("Static");
            o->GetTransform().SetPosition(at);
            o->AddComponent<engine::BoxCollider>()->SetSize(size);
            o->SetLayer(6);
        };
        box(Vec3(0, -0.5f, 0), Vec3(4, 1, 16));
        box(Vec3(0, 0.5f, 6), Vec3(2, 1, 2));
        box(Vec3(0, 0.5f, -6), Vec3(2, 1, 2));
        box(Vec3(0, 1.5f, 0), Vec3(1, 0.4f, 0.6f));
        for (int f = 0; f < 2; ++f) {
            engine::RagdollBuildSettings s;
            s.layer = 9;
            s.tag = f == 0 ? "BodyPart" : "EnemyBodyPart";
            auto* fighter = engine::RagdollBuilder::Build(*scene, s);
            // The fighters start 6 units apart on the Z axis, at -3 and +3, the second turned 180
            // degrees about Y so that their headings are opposite.
            fighter->GetComponentInChildren<engine::Ragdoll>()->Teleport(Vec3(0, 0, f == 0 ? -3.0f : 3.0f),
                                                                           engine::math::Euler(Vec3(0, f == 0 ? 0.0f : 180.0f, 0)));
        }
        bench::AddLooseBodies(*scene, 1.0f);
        // 60 steps of 1/60 s let one simulated second pass before any timing, so the initial drop
        // and settling stay out of the results.
        for (int i = 0; i < 60; ++i) Step();
    }
    ~Arena() {
        scene.reset();
        engine::Time::Reset();
    }
    // Components update before the world steps, so whatever they apply to the bodies counts in
    // this same step.
    void Step() {
        engine::Time::BeginFixedStep();
        scene->FixedUpdate();
        world->Step(kPhysicsStep);
        engine::Time::EndFixedStep();
    }
};


void BM_ArenaStep(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) arena.Step();
    state.counters["bodies"] = static_cast<double>(arena.world->BodyCount());
}
BENCHMARK(BM_ArenaStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawBulletStep(benchmark::State& state) {
    Arena arena;
    // Copied after the constructor's warm-up, so raw Bullet starts from the settled arena; the
    // arena itself is not stepped in the loop.
    bench::RawCopy raw(*arena.world->Native());
    for (auto _ : state) raw.Step(kPhysicsStep);
}
BENCHMARK(BM_RawBulletStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Both, interleaved step by step so host noise hits them alike: medians and their ratio.
void BM_LayerVersusRaw(benchmark::State& state) {
    Arena arena;
    bench::RawCopy raw(*arena.world->Native());
    std::vector<double> ours, native;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        arena.Step();
        // t1 closes our span and opens the raw one; the push_backs come after t2, outside both.
        const auto t1 = Clock::now();
        raw.Step(kPhysicsStep);
        const auto t2 = Clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        native.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const double a = bench::Median(ours), b = bench::Median(native);
    state.counters["layer_median_us"] = a;
    state.counters["raw_median_us"] = b;
    // Above 1 means our step costs more: medians of 300 and 200 us give 1.5. A zero raw median
    // reports 0 instead of dividing by it.
    state.counters["ratio"] = b > 0 ? a / b : 0;
}
// The benchmark's own time column covers both steps plus the bookkeeping, so compare the counters.
// 3000 iterations simulate 50 s and give each median 3000 samples.
BENCHMARK(BM_LayerVersusRaw)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

