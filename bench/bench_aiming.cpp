// The aiming line: one trajectory preview (50 steps of the path with a raycast each) as it is
// recomputed every frame of an aim, in an arena-sized world, and what it allocates once warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "aiming/TrajectoryManager.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"

namespace {

struct AimWorld {
    engine::Scene scene;
    engine::Application app{scene};
    TrajectoryManager* manager = nullptr;
    engine::LineRenderer* line = nullptr;

    AimWorld() {
        engine::Time::Reset();
        engine::Scene::SetCurrent(&scene);
        CorvaneSDKSlim::GameConfig::SetInstance(std::make_unique<CorvaneSDKSlim::GameConfig>());
        engine::PhysicsWorld::Attach(app);
        // A floor and a few platforms and walls, as an arena has.
        Box({0, -0.5f, 0}, {6, 1, 30});
        for (int i = 0; i < 8; ++i) Box({0, 1.0f + i * 0.4f, -6.0f + i * 1.6f}, {2, 0.3f, 1});
        Box({0, 2, 9}, {2, 4, 0.5f});
        manager = scene.CreateObject("TrajectoryManager")->AddComponent<TrajectoryManager>();
        line = scene.CreateObject("Line")->AddComponent<engine::LineRenderer>();
        app.StepFrame();
    }
    ~AimWorld() {
        engine::Scene::SetCurrent(nullptr);
        CorvaneSDKSlim::GameConfig::ResetInstance();
    }
    void Box(const engine::Vec3& i_At, const engine::Vec3& i_Size) {
        engine::SceneObject* o = scene.CreateObject("Box");
        o->GetTransform().SetPosition(i_At);
        o->AddComponent<engine::BoxCollider>()->SetSize(i_Size);
    }
};

// A high lob that flies its whole 0.75 s without meeting anything: all 50 steps and raycasts.
void BM_TrajectoryPreviewFullPath(benchmark::State& state) {
    AimWorld w;
    const engine::Vec3 start(0, 8, -12), velocity(0, 6, 3);
    w.manager->ShowTrajectory(start, velocity, w.line);
    const long before = bench::Allocations();
    for (auto _ : state) {
        w.manager->ShowTrajectory(start, velocity, w.line);
        benchmark::DoNotOptimize(w.line->PositionCount());
    }
    state.counters["points"] = w.line->PositionCount();
    state.counters["allocs_per_op"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TrajectoryPreviewFullPath);

}  // namespace
