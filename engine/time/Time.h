#pragma once
// The game clocks. The application advances them once per frame; inside a fixed step DeltaTime()
// answers the fixed delta, as components expect. Headless, both clocks advance by the fixed frame
// time, so nothing depends on the wall clock.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled.
    static float DeltaTime();
    static float GameTime();  // seconds of scaled time since start
    static float FixedDeltaTime();  // the fixed step as set (already scaled by whoever sets it)
    static void SetFixedDeltaTime(float i_Seconds);
    static float TimeScale();
    static void SetTimeScale(float i_Scale);
    // Unscaled.
    static float UnscaledDeltaTime();
    static float UnscaledTime();
    static float RealtimeSinceStartup() { return UnscaledTime(); }
    // Frame pacing.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float i_Seconds);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int i_Fps);
    static uint64_t FrameCount();
    static bool InFixedStep();

    // Driven by the application.
    static void BeginFrame(float i_UnscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
