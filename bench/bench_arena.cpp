// Arenas and damage: building an attempt's arena from its template (what a level load costs),
// an arena's frame with its obstacles awake, and the health step and knock-over push of a
// fighter from the real template (allocations per hit).
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "combat/AI.h"
#include "damage/DismembermentManager.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/ConfigurationLoader.h"
#include "services/StorageManager.h"

namespace {

struct World {
    World() {
        engine::Time::Reset();
        engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
        CorvaneSDKSlim::LoadConfiguration();
        engine::TemplateLibrary::Clear();
        // Templates name their sounds, so the sounds come first, as at start-up.
        engine::AudioClipLibrary::Clear();
        engine::AudioClipLibrary::LoadFolder("sounds");
        engine::TemplateLibrary::LoadFolder("templates");
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        engine::PhysicsWorld::Attach(*app);
        scene->CreateObject("StorageManager")->AddComponent<CorvaneSDKSlim::StorageManager>()->SetCurrentLevel(5);
    }
    ~World() {
        app.reset();
        scene.reset();
        engine::Scene::SetCurrent(nullptr);
    }
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
};

std::string ArenaName(int i) { return "Level_Structure_" + std::to_string(i); }

void BM_BuildArena(benchmark::State& state) {
    World w;
    const std::string name = ArenaName(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::SceneObject* arena = engine::TemplateLibrary::Instantiate(name, *w.scene);
        arena->SetActive(false);
        w.scene->DestroyImmediate(*arena);
        w.app->StepFrame();
    }
}
BENCHMARK(BM_BuildArena)->DenseRange(1, 14, 1)->Unit(benchmark::kMicrosecond);

// An arena awake and stepping: 1 is bare ground, 14 the busiest (spikes, barrels, a pendulum).
void BM_ArenaFrame(benchmark::State& state) {
    World w;
    engine::TemplateLibrary::Instantiate(ArenaName(static_cast<int>(state.range(0))), *w.scene);
    w.app->StepFrames(30);
    const long before = bench::Allocations();
    for (auto _ : state) w.app->StepFrame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ArenaFrame)->Arg(1)->Arg(7)->Arg(14)->Unit(benchmark::kMicrosecond);

void BM_HealthStepAndPush(benchmark::State& state) {
    World w;
    engine::SceneObject* o = engine::TemplateLibrary::Instantiate("AIFighter", *w.scene);
    auto* ai = o->GetComponent<AI>();
    ai->CharacterReset(engine::Vec3(0, 0, 2), engine::math::Euler(engine::Vec3(0, 180, 0)));
    DismembermentManager& m = *ai->DismemberedManager();
    w.app->StepFrames(2);
    m.PushAllBody(eBodyPart::Spine, engine::Vec3(0, 1, 1), 0, false);
    const long before = bench::Allocations();
    for (auto _ : state) {
        // A hit that never kills: health is topped up outside the step being measured.
        m.PushAllBody(eBodyPart::Spine, engine::Vec3(0, 1, 1), 0.001f, false);
        if (m.BodyHealth() < 10) m.ResetHealth();
    }
    state.counters["allocs_per_hit"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HealthStepAndPush);

}  // namespace
