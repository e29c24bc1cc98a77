// Pools and the frame loop: the cost of handing an object out and back, and the loop's own cost
// per frame with many components that do nothing.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/PoolManager.h"

namespace {
// Overrides no callback, so a frame spent on it is the loop's own work.
struct Idle : engine::Component {
    ENGINE_COMPONENT(Idle)
};

void BM_PoolDequeueQueue(benchmark::State& state) {
    // The library is static and outlives each benchmark, so it is emptied here and again at the
    // end to keep Dot from leaking into others.
    engine::TemplateLibrary::Clear();
    // Must come before the pool is built, because the pool's definition refers to Dot by name.
    engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "Dot", "children": [{"name": "a"}, {"name": "b"}]})"));
    engine::Scene scene;
    engine::Application app(scene);
    auto node = engine::Json::parse(R"({"name": "Pools", "components": [{"type": "PoolManager", "PoolItemsDefinition":
        {"keyData": ["TrajectoryDots"], "valueData": [{"Template": "Dot", "InitialQuantity": 64}]}}]})");
    auto* pools = engine::TemplateLibrary::Build(node, "bench", scene, nullptr)->GetComponent<CorvaneSDKSlim::PoolManager>();
    auto* o = pools->Dequeue(ePoolType::TrajectoryDots, {0, 1, 2});  // warm the name strings and lists
    pools->Queue(ePoolType::TrajectoryDots, o);
    const long before = bench::Allocations();
    // Each pass gives back the object it took, so at most one of the 64 is out and the pool cannot
    // run dry, however many iterations run.
    for (auto _ : state) {
        auto* d = pools->Dequeue(ePoolType::TrajectoryDots, {0, 1, 2});
        pools->Queue(ePoolType::TrajectoryDots, d);
    }
    // One op is a Dequeue and Queue pair; dividing as doubles keeps fractions, so 500 allocations
    // over 1000 passes reads 0.5.
    state.counters["allocs_per_op"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    engine::TemplateLibrary::Clear();
}
BENCHMARK(BM_PoolDequeueQueue);

void BM_FrameLoop1000IdleComponents(benchmark::State& state) {
    engine::Time::Reset();
    engine::Scene scene;
    engine::Application app(scene);
    for (int i = 0; i < 1000; ++i) scene.CreateObject("o")->AddComponent<Idle>();
    // Stepped before the count is read, so allocations made in the first three frames stay out of
    // allocs_per_frame.
    app.StepFrames(3);
    const long before = bench::Allocations();
    for (auto _ : state) app.StepFrame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameLoop1000IdleComponents);
}  // namespace
