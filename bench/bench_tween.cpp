// Tween engine benchmarks: the cost of stepping many tweens, and the heap allocations of starting
// tweens once the pool is warm (counted by the benchmark binary's counting operator new).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenEngine;
using engine::Tweens;
using engine::TweenUpdate;
using engine::Vec3;

// Objects to tween: one scene of plain objects, built once.
struct TweenWorld {
    engine::Scene scene;
    std::vector<engine::Transform*> transforms;
    std::vector<float> values;
    explicit TweenWorld(size_t i_Count) : values(i_Count, 0.0f) {
        for (size_t i = 0; i < i_Count; ++i) transforms.push_back(&scene.CreateObject("T")->GetTransform());
    }
};

// A mix like the game's: moves, scales, fades of plain values, punches.
void StartMix(TweenWorld& w, size_t i_Count) {
    for (size_t i = 0; i < i_Count; ++i) {
        engine::Transform& t = *w.transforms[i];
        switch (i % 4) {
            case 0: Tweens::LocalMove(t, Vec3(1, 2, 0), 2.0f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tweens::Scale(t, 1.2f, 1.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
            case 2: {
                float* v = &w.values[i];
                Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
                    .SetEase(Ease::InSine)
                    .SetLoops(-1, LoopType::Restart)
                    .SetUpdate(true);
                break;
            }
            default: Tweens::PunchScale(t, Vec3(0.2f), 0.25f, 7, 0.66f).SetLoops(-1); break;
        }
    }
}

// Cost per active tween per frame: each iteration steps every tween once.
void BM_TweenStepPerTween(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    TweenWorld world(n);
    TweenEngine& engine = TweenEngine::Get();
    engine.KillAll();
    StartMix(world, n);
    engine.Update(TweenUpdate::Normal, 1.0f / 60, 1.0f / 60);
    for (auto _ : state) engine.Update(TweenUpdate::Normal, 1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
    state.counters["ns_per_tween"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(n),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    engine.KillAll();
}
BENCHMARK(BM_TweenStepPerTween)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Heap allocations per tween started once the pool is warm (the target is zero). Each iteration
// starts a mixed batch with callbacks and a sequence, steps it, and kills it.
void BM_TweenStartAllocations(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    TweenWorld world(n);
    TweenEngine& engine = TweenEngine::Get();
    engine.KillAll();
    int completed = 0;
    auto round = [&] {
        StartMix(world, n);
        engine::Sequence seq = Tweens::CreateSequence().SetId(-90);
        seq.Append(Tweens::Scale(*world.transforms[0], 0.0f, 0.3f))
            .AppendInterval(1.0f)
            .AppendCallback([&completed] { ++completed; })
            .Join(Tweens::LocalMove(*world.transforms[1], Vec3(0, 1, 0), 0.5f).OnComplete([&completed] { ++completed; }));
        Tweens::DelayedCall(0.17f, [&completed] { ++completed; });
        engine.Update(TweenUpdate::Normal, 1.0f / 60, 1.0f / 60);
        engine.KillAll(false, {-100, -90, 1});
        engine.KillAll();
        engine.Update(TweenUpdate::Normal, 1.0f / 60, 1.0f / 60);
    };
    round();  // warms the pool, the update lists and the link index
    long allocations = 0;
    int64_t started = 0;
    for (auto _ : state) {
        const long before = bench::Allocations();
        round();
        allocations += bench::Allocations() - before;
        started += static_cast<int64_t>(n) + 4;
    }
    state.counters["allocs_per_tween"] = static_cast<double>(allocations) / static_cast<double>(started);
    state.counters["allocs_total"] = static_cast<double>(allocations);
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(BM_TweenStartAllocations)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

