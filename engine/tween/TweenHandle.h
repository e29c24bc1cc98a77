#pragma once
// A generation-checked reference to a pooled tween or sequence. Copy it freely: once the tween is
// killed (or completes and auto-kill removes it) every copy goes stale, and a stale handle
// answers "not active" and ignores every call. The setters live in TweenOptions.
#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/tween/SmallFunction.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class SceneObject;

using TweenCallback = SmallFunction<void()>;

class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: not killed. A completed tween with auto-kill off stays active until killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Inside a sequence: the sequence drives it, so Pause/Play/Goto/Complete/Restart ignore it;
    // Kill takes it out of its sequence.
    bool IsNested() const;
    bool IsSequence() const;

    // One loop, or all loops (infinite loops answer infinity); the start delay is not included.
    float Duration(bool i_IncludeLoops = true) const;
    // Time played, without the delay.
    float Elapsed(bool i_IncludeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;  // -1 for infinite
    bool HasId() const;
    int Id() const;
    const void* Target() const;

    // Without completing: only OnKill fires. With completing: the tween first jumps to its end
    // (OnUpdate, OnStepComplete, OnComplete), then OnKill.
    void Kill(bool i_Complete = false);
    // Jumps to the end: the last loop's end, or the end of the current loop for infinite loops.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start and playing; the delay runs again unless told otherwise.
    void Restart(bool i_IncludeDelay = true);
    // Jumps to a time (loops included, delay skipped); at or past the end the tween completes.
    void Goto(float i_Time, bool i_AndPlay = false);

    bool operator==(const TweenHandle&) const = default;

protected:
    friend class TweenPool;
    TweenHandle(uint32_t i_Index, uint32_t i_Generation) : m_Index(i_Index), m_Generation(i_Generation) {}

    void ApplyEase(Ease i_Ease, float i_Param1, float i_Param2) const;
    void ApplyEase(EaseFunction i_Curve) const;
    void ApplyDelay(float i_Seconds) const;
    void ApplyLoops(int i_Loops, LoopType i_Type) const;
    void ApplyId(int i_Id) const;
    void ApplyTarget(const void* i_Target) const;
    void ApplyLink(SceneObject& i_Object) const;
    void ApplyUpdate(TweenUpdate i_Kind, bool i_Unscaled) const;
    void ApplyUnscaled(bool i_Unscaled) const;
    void ApplyRelative(bool i_Relative) const;
    void ApplyFrom(bool i_Relative) const;
    void ApplyAutoKill(bool i_AutoKill) const;
    enum class CallbackKind { Start, Play, Update, StepComplete, Complete, Kill };
    void ApplyCallback(CallbackKind i_Kind, TweenCallback i_Callback) const;

    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t m_Index = kNone;
    uint32_t m_Generation = 0;
};

}  // namespace engine
