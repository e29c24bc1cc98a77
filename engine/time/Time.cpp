/*
 * Keeps scaled and unscaled time in one global record that BeginFrame advances. The fixed-step
 * calls only flip a flag, which changes what DeltaTime reports and leaves both clocks alone.
 * Nothing here is locked, so the readers and the driver must share a thread.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    float delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, fixedTimeAccum = 0;
    float fixedDelta = 0.02f, timeScale = 1, maxDelta = 1.0f / 3.0f;
    int targetFps = -1;
    uint64_t frames = 0;
    bool inFixed = false;
} g_Clock;
}  // namespace

float Time::DeltaTime() { return g_Clock.inFixed ? g_Clock.fixedDelta : g_Clock.delta; }
float Time::GameTime() { return g_Clock.time; }
float Time::FixedDeltaTime() { return g_Clock.fixedDelta; }
// Zero and negative steps become 1e-5 s, so the step stays positive.
void Time::SetFixedDeltaTime(float s) { g_Clock.fixedDelta = std::max(s, 1e-5f); }
float Time::TimeScale() { return g_Clock.timeScale; }
void Time::SetTimeScale(float s) { g_Clock.timeScale = std::max(0.0f, s); }
float Time::UnscaledDeltaTime() { return g_Clock.unscaledDelta; }
float Time::UnscaledTime() { return g_Clock.unscaledTime; }
float Time::MaximumDeltaTime() { return g_Clock.maxDelta; }
void Time::SetMaximumDeltaTime(float s) { g_Clock.maxDelta = std::max(s, 1e-4f); }
int Time::TargetFrameRate() { return g_Clock.targetFps; }
void Time::SetTargetFrameRate(int fps) { g_Clock.targetFps = fps; }
uint64_t Time::FrameCount() { return g_Clock.frames; }
bool Time::InFixedStep() { return g_Clock.inFixed; }

void Time::BeginFrame(float i_UnscaledDelta) {
    g_Clock.unscaledDelta = i_UnscaledDelta;
    g_Clock.unscaledTime += i_UnscaledDelta;
    // The cap applies before the scale: at scale 2 and the default cap of 1/3 s, a frame of 1 s
    // adds 0.667 s of game time, while the unscaled clock takes the whole second.
    g_Clock.delta = std::min(i_UnscaledDelta, g_Clock.maxDelta) * g_Clock.timeScale;
    g_Clock.time += g_Clock.delta;
    ++g_Clock.frames;
}
void Time::BeginFixedStep() { g_Clock.inFixed = true; }
void Time::EndFixedStep() { g_Clock.inFixed = false; }
void Time::Reset() { g_Clock = Clock{}; }

}  // namespace engine
