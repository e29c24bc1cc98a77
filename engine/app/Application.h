#pragma once
// The frame loop. Order per frame:
//   1. input hooks (window events or injected events), UI routing
//   2. fixed steps: FixedUpdate, fixed tweens, physics hooks (step, then contacts), fixed waits
//   3. Start + Update
//   4. scheduler (named delayed calls, routines)
//   5. normal tweens, LateUpdate, late tweens
//   6. render hooks
//   7. end of frame: destroyed objects are released
// Headless runs feed a constant frame time, so a run is reproducible from its seed.
#include <functional>
#include <vector>

namespace engine {

class Scene;

enum class FrameStage {
    Input,       // before anything else in the frame
    FixedStep,   // once per fixed step, after FixedUpdate and fixed tweens: physics lives here
    AfterUpdate, // after Update and the scheduler, before tweens
    Render,      // last, after LateUpdate and late tweens
    EndOfFrame,  // after destroyed objects are released
};

class Application {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    explicit Application(Scene& i_Scene);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    Scene& GetScene() { return m_Scene; }

    using Hook = std::function<void(float i_Delta)>;
    // Hooks run in the order they were added within their stage. The delta is the scaled frame
    // time (or the fixed delta for FixedStep, the unscaled frame time for Input and Render).
    int AddHook(FrameStage i_Stage, Hook i_Hook);
    void RemoveHook(int i_Id);

    // Runs one frame of i_UnscaledDelta seconds.
    void StepFrame(float i_UnscaledDelta = kDefaultFrameTime);
    void StepFrames(int i_Count, float i_UnscaledDelta = kDefaultFrameTime);
    // Runs whole frames until at least i_Seconds of unscaled time have passed.
    void StepSeconds(float i_Seconds, float i_UnscaledDelta = kDefaultFrameTime);
    // Runs frames until the predicate holds or the frame budget is spent; true if it held.
    bool StepUntil(const std::function<bool()>& i_Done, int i_MaxFrames, float i_UnscaledDelta = kDefaultFrameTime);

    // Share of a fixed step left waiting in the accumulator (0..1): how far the frame has run past
    // the last simulated pose, for blending poses between steps.
    float FixedStepFraction() const;

    bool QuitRequested() const { return m_Quit; }
    void RequestQuit() { m_Quit = true; }

private:
    struct HookEntry {
        int id;
        FrameStage stage;
        Hook hook;
    };
    void RunHooks(FrameStage i_Stage, float i_Delta);

    Scene& m_Scene;
    std::vector<HookEntry> m_Hooks;
    float m_Accumulator = 0;
    int m_NextHook = 1;
    bool m_Quit = false;
};

}  // namespace engine
