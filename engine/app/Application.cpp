/*
 * Drives the frame loop: StepFrame starts the frame's time, then runs hooks, scene updates, the
 * scheduler and tweens in a fixed order. Fixed steps are paid for from an accumulator of scaled
 * time, so a frame may run none or several. The other stepping methods repeat StepFrame and look
 * for a quit request between frames, so a frame that has begun is completed.
 */
#include "engine/app/Application.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
namespace {
Application* g_Current = nullptr;
}

// The scene is held by reference and must outlive the application. The newest application becomes
// the current one.
Application::Application(Scene& i_Scene) : m_Scene(i_Scene) {
    g_Current = this;
    Scene::SetCurrent(&i_Scene);
}

Application::~Application() {
    // A newer application may have taken over, and it must stay current.
    if (g_Current == this) g_Current = nullptr;
}

Application* Application::Current() { return g_Current; }

int Application::AddHook(FrameStage i_Stage, Hook i_Hook) {
    // Ids count up from 1 and are not reused after a removal.
    m_Hooks.push_back(HookEntry{m_NextHook, i_Stage, std::move(i_Hook)});
    return m_NextHook++;
}

void Application::RemoveHook(int i_Id) {
    std::erase_if(m_Hooks, [&](const HookEntry& h) { return h.id == i_Id; });
}

void Application::RunHooks(FrameStage i_Stage, float i_Delta) {
    for (size_t i = 0; i < m_Hooks.size(); ++i)
        if (m_Hooks[i].stage == i_Stage) m_Hooks[i].hook(i_Delta);
}

void Application::StepFrame(float i_UnscaledDelta) {
    Time::BeginFrame(i_UnscaledDelta);
    const float dt = Time::DeltaTime();
    const float udt = Time::UnscaledDeltaTime();
    TweenEngine& tweens = TweenEngine::Get();

    RunHooks(FrameStage::Input, udt);

    // With a fixed step of 0.02 and frames of 0.016, the first frame runs no step; the second
    // reaches 0.032, runs one and keeps 0.012.
    m_Accumulator += dt;
    int steps = 0;
    while (m_Accumulator >= Time::FixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
        const float fixedDt = Time::FixedDeltaTime();
        m_Accumulator -= fixedDt;
        ++steps;
        Time::BeginFixedStep();
        m_Scene.FixedUpdate();
        tweens.Update(TweenUpdate::Fixed, fixedDt, fixedDt);
        RunHooks(FrameStage::FixedStep, fixedDt);
        m_Scene.GetScheduler().RunFixedStepWaits();
        Time::EndFixedStep();
    }
    // Time lost to the step cap is dropped rather than replayed as a burst later.
    if (steps == kMaxFixedStepsPerFrame) m_Accumulator = std::min(m_Accumulator, Time::FixedDeltaTime());

    m_Scene.Update();
    m_Scene.GetScheduler().RunDue();
    RunHooks(FrameStage::AfterUpdate, dt);
    tweens.Update(TweenUpdate::Normal, dt, udt);
    m_Scene.LateUpdate();
    tweens.Update(TweenUpdate::Late, dt, udt);
    RunHooks(FrameStage::Render, udt);
    m_Scene.EndOfFrame();
    RunHooks(FrameStage::EndOfFrame, udt);
}

float Application::FixedStepFraction() const {
    return std::clamp(m_Accumulator / Time::FixedDeltaTime(), 0.0f, 1.0f);
}

void Application::StepFrames(int i_Count, float i_UnscaledDelta) {
    for (int i = 0; i < i_Count && !m_Quit; ++i) StepFrame(i_UnscaledDelta);
}

void Application::StepSeconds(float i_Seconds, float i_UnscaledDelta) {
    // The small allowance keeps float rounding from adding a frame when the target is all but
    // reached.
    const float end = Time::UnscaledTime() + i_Seconds - 1e-6f;
    while (Time::UnscaledTime() < end && !m_Quit) StepFrame(i_UnscaledDelta);
}

bool Application::StepUntil(const std::function<bool()>& i_Done, int i_MaxFrames, float i_UnscaledDelta) {
    // The predicate is tested before each frame and once more at the end, so a budget of 3 frames
    // gives up to 4 tests and a budget of 0 still gives one.
    for (int i = 0; i < i_MaxFrames && !m_Quit; ++i) {
        if (i_Done()) return true;
        StepFrame(i_UnscaledDelta);
    }
    return i_Done();
}

}  // namespace engine
