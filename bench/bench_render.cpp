// Frame time of the windowed renderer at 540 x 960 on a duel-sized scene: about 30 meshes (two
// outlined), two particle effects, the aiming line and a 2D overlay. Run under a display
// (xvfb-run -a -s "-screen 0 1080x1920x24") or with none (SDL_VIDEODRIVER=offscreen is then set).
// BENCH_SAMPLES=n sets the multisampling (the window's default is 4).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/platform/DeviceError.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Color;
using engine::Vec3;

// Fills a scene with a mock duel, opens a real window on it and times whole frames, drawing and
// swap included. Each frame rewrites the aiming line and the 2D overlay, then steps the
// application, whose window hooks do the drawing. After a warm-up, each frame's duration goes both
// to Google Benchmark as manual time and to a list that yields the median and 99th percentile.
// Heap allocations are counted over the same measured frames.
engine::MeshRenderer* AddMesh(engine::Scene& scene, const char* mesh, const Vec3& pos, const Vec3& scale, const Color& color,
                              float outline = 0) {
    auto* o = scene.CreateObject(mesh);
    o->GetTransform().SetPosition(pos);
    o->GetTransform().SetLocalScale(scale);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetMesh(mesh);
    r->SetColor("_BaseColor", color);
    // Without an outline the two properties are left untouched, so those meshes keep whatever
    // their material defines.
    if (outline > 0) {
        r->SetFloat("_OutlineSize", outline);
        r->SetColor("_OutlineColor", Color::White());
    }
    return r;
}

// The duel runs along z and the camera watches it from the side: it sits at x = -14 and a yaw of
// 90 degrees turns it towards +x. The background at x = 12 is 26 units away along that axis,
// inside the 15 to 40 fog range, while the fighters at x = 0 are about 14 away.
void BuildDuel(engine::Scene& scene) {
    auto* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition(Vec3(-14, 3, 0));
    cam->GetTransform().SetEulerAngles(Vec3(8, 90, 0));
    auto* c = cam->AddComponent<engine::Camera>();
    c->SetBackgroundColor(Color::Hex(0x8fc7e8));
    c->SetFogEnabled(true);
    c->SetFogRange(15, 40);

    AddMesh(scene, "plane", Vec3(0, 0, 0), Vec3(1, 1, 2), Color::Hex(0x6aa84f));
    // Spaced 2 apart from z = -7 to 7, with odd indices as boxes: i = 3 gives a box at z = -1.
    for (int i = 0; i < 8; ++i)  // platforms and obstacles
        AddMesh(scene, i % 2 ? "box" : "cylinder", Vec3(0, 0.5f, -7.0f + 2 * i), Vec3(1.5f, 1, 1.2f), Color::Hex(0xb08d57));
    for (int i = 0; i < 6; ++i)  // background pieces
        AddMesh(scene, i % 3 ? "cone" : "sphere", Vec3(12, 2, -10.0f + 4 * i), Vec3(3), Color::Hex(0x4d7ea8));
    for (float side : {-4.0f, 4.0f}) {  // two fighters of seven parts
        const bool outlined = side < 0;
        AddMesh(scene, "capsule", Vec3(0, 1.5f, side), Vec3(0.5f, 0.45f, 0.5f), Color::Hex(0xe06666), outlined ? 25 : 0);
        AddMesh(scene, "sphere", Vec3(0, 2.3f, side), Vec3(0.45f), Color::Hex(0xffd1a4), outlined ? 25 : 0);
        // The head's scale of 0.45 means a radius of 0.225 for a sphere of unit diameter, so x =
        // -0.23 puts the quad just outside it on the camera's side instead of buried in it.
        AddMesh(scene, "quad", Vec3(-0.23f, 2.3f, side), Vec3(0.3f), Color::White());
        for (float arm : {-0.35f, 0.35f}) AddMesh(scene, "capsule", Vec3(0, 1.6f, side + arm), Vec3(0.15f, 0.3f, 0.15f), Color::Hex(0xe06666));
        for (float leg : {-0.15f, 0.15f}) AddMesh(scene, "capsule", Vec3(0, 0.6f, side + leg), Vec3(0.18f, 0.4f, 0.18f), Color::Hex(0x3d3d5c));
    }

    auto* smoke = scene.CreateObject("smoke")->AddComponent<engine::ParticleSystem>();
    smoke->GetTransform().SetPosition(Vec3(0, 1, 4));
    smoke->Main().startLifetime = {1.0f, 2.0f};
    smoke->Main().startSpeed = {0.5f, 1.5f};
    smoke->Main().startSize = {0.3f, 0.8f};
    smoke->Main().gravityModifier = -0.05f;
    smoke->Main().simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // With lifetimes of 1 to 2 s, averaging 1.5 s, 120 particles a second level off at about 180
    // alive.
    smoke->Emission().rateOverTime = 120;
    smoke->Shape().rotation = Vec3(-90, 0, 0);
    auto* sparks = scene.CreateObject("sparks")->AddComponent<engine::ParticleSystem>();
    sparks->SetSharedMaterial(engine::MaterialLibrary::Get("ParticleAdditive"));
    sparks->GetTransform().SetPosition(Vec3(0, 2, -4));
    sparks->Main().duration = 0.5f;
    sparks->Main().startLifetime = {0.3f, 0.6f};
    sparks->Main().startSpeed = {3, 6};
    sparks->Main().startSize = {0.05f, 0.12f};
    sparks->Main().gravityModifier = 1;
    sparks->Main().simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // A zero rate leaves the burst below as the sole source of sparks; its equal bounds fix the
    // count at 60.
    sparks->Emission().rateOverTime = 0;
    sparks->Emission().bursts.push_back({0, {60, 60}, 1, 0.01f});
    sparks->Shape().shape = engine::ParticleSystem::ShapeType::Sphere;
    sparks->Shape().radius = 0.1f;
}

void BM_WindowFrame(benchmark::State& state) {
    // Has to happen before the window opens, since SDL chooses its video driver when video is
    // initialised. A driver already set in the environment is kept.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Scene scene;
    engine::Application app(scene);
    engine::Window window(app);
    engine::WindowOptions options;
    // With vsync on, the swap would wait for the display and the timings would show its refresh
    // rate instead of the renderer's cost.
    options.vsync = false;
    if (const char* s = std::getenv("BENCH_SAMPLES")) options.samples = std::atoi(s);
    try {
        window.Open(options);
    } catch (const engine::DeviceError& e) {
        // Reports the benchmark as failed and leaves before the timing loop, so a machine that
        // cannot open the window does not abort the other benchmarks.
        state.SkipWithError(e.what());
        return;
    }
    BuildDuel(scene);
    auto* line = scene.CreateObject("aim")->AddComponent<engine::LineRenderer>();
    line->SetWidths(0.12f, 0.02f);
    std::vector<Vec3> points(50);
    engine::DrawList2D overlay;
    const std::vector<uint8_t> glyphs(256 * 64, 200);
    const engine::TextureId font = engine::TextureStore::Create(256, 64, engine::TextureStore::Format::R8, glyphs.data());
    window.SetOverlay(&overlay);

    int frame = 0;
    auto step = [&] {
        // Samples a ballistic arc at t = 0 to 0.735 s: the last point, k = 49, lies at z = 1.88
        // and y of about 3.76 before the sway. The sine term depends on the frame number, so the
        // line's points keep changing between frames.
        for (size_t k = 0; k < points.size(); ++k) {
            const float t = 0.015f * static_cast<float>(k);
            points[k] = Vec3(0, 2 + 6 * t - 4.9f * t * t + 0.3f * std::sin(0.05f * frame), -4 + 8 * t);
        }
        line->SetPositions(points);
        // The list keeps its quads until cleared, so without this each frame would draw all the
        // earlier ones too.
        overlay.Clear();
        overlay.AddQuad(0, {0, 0}, {540, 90}, {0, 0}, {1, 1}, Color::Rgb(0, 0, 0, 0.4f));
        for (int i = 0; i < 3; ++i)  // weapon bar
            overlay.AddQuad(0, {60.0f + 150 * i, 820}, {180.0f + 150 * i, 940}, {0, 0}, {1, 1}, Color::Rgb(1, 1, 1, 0.8f));
        overlay.PushClip(engine::Rect{20, 20, 500, 50});
        // Each quad shows its own thirtieth of the texture: i = 2 covers x 60 to 74 and u 0.067 to
        // 0.1.
        for (int i = 0; i < 30; ++i)  // a line of text
            overlay.AddQuad(font, {30.0f + 15 * i, 25}, {44.0f + 15 * i, 60}, {i / 30.0f, 0}, {(i + 1) / 30.0f, 1},
                            Color::White(), true);
        overlay.PopClip();
        app.StepFrame(1.0f / 60.0f);  // the window's hooks pump events, then draw and swap
        ++frame;
    };

    // 120 frames at 1/60 s are 2 s, the smoke's longest lifetime, so its particle count has
    // levelled off before timing starts.
    for (int i = 0; i < 120; ++i) step();  // warm-up: shader builds, first uploads, particle fill
    std::vector<double> samples;
    // Reserved before the allocation count is read and larger than the 1000 iterations registered
    // below, so storing samples adds no allocations to the result.
    samples.reserve(4096);
    const long allocationsBefore = bench::Allocations();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        samples.push_back(s * 1e3);
        state.SetIterationTime(s);
    }
    // Guards the indexing and the division by the sample count below.
    if (samples.empty()) return;
    const long allocations = bench::Allocations() - allocationsBefore;
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    // 1000 samples give index 990; the clamp keeps the index within the list.
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters["draw_calls"] = window.GetRenderer().Stats().drawCalls;
    state.counters["particles"] = window.GetRenderer().Stats().particles;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(samples.size());
}

}  // namespace

// Manual time makes the reported figure the sum of the step durations alone, leaving out the
// bookkeeping around them.
BENCHMARK(BM_WindowFrame)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);
