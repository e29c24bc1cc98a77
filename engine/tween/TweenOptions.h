#pragma once
// The chainable settings shared by tweens and sequences; each returns the handle's own type so
//   Tweens::Scale(t, Vec3(2), 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).SetId(5);
// reads left to right. Relative and From act when the tween starts, so they must come before its
// first step; loops and delay fix a nested tween's place, so they must come before it is added to
// a sequence.
#include <limits>
#include <utility>

#include "engine/tween/TweenHandle.h"

namespace engine {

template <class Self>
class TweenOptions : public TweenHandle {
public:
    TweenOptions() = default;
    TweenOptions(const TweenHandle& i_Handle) : TweenHandle(i_Handle) {}

    Self& SetEase(Ease i_Ease) {
        ApplyEase(i_Ease, kDefault, kDefault);
        return Me();
    }
    // Overshoot for Back, amplitude for Elastic.
    Self& SetEase(Ease i_Ease, float i_OvershootOrAmplitude) {
        ApplyEase(i_Ease, i_OvershootOrAmplitude, kDefault);
        return Me();
    }
    Self& SetEase(Ease i_Ease, float i_Amplitude, float i_Period) {
        ApplyEase(i_Ease, i_Amplitude, i_Period);
        return Me();
    }
    Self& SetEase(EaseFunction i_Curve) {
        ApplyEase(std::move(i_Curve));
        return Me();
    }
    Self& SetDelay(float i_Seconds) {
        ApplyDelay(i_Seconds);
        return Me();
    }
    // 0 or 1 plays once; -1 (or any negative count) loops forever.
    Self& SetLoops(int i_Loops, LoopType i_Type = LoopType::Restart) {
        ApplyLoops(i_Loops, i_Type);
        return Me();
    }
    Self& SetId(int i_Id) {
        ApplyId(i_Id);
        return Me();
    }
    Self& SetTarget(const void* i_Target) {
        ApplyTarget(i_Target);
        return Me();
    }
    // Dies with the object: when it is destroyed the tween is killed (a nested one leaves its
    // sequence) before the object's memory goes. Transform tweens link to their object already.
    Self& SetLink(SceneObject& i_Object) {
        ApplyLink(i_Object);
        return Me();
    }
    Self& SetUpdate(TweenUpdate i_Kind, bool i_Unscaled = false) {
        ApplyUpdate(i_Kind, i_Unscaled);
        return Me();
    }
    // Unscaled: advances by the unscaled frame time, so it keeps moving while the time scale is 0.
    Self& SetUpdate(bool i_Unscaled) {
        ApplyUnscaled(i_Unscaled);
        return Me();
    }
    // The end value is an offset from the value at the start.
    Self& SetRelative(bool i_Relative = true) {
        ApplyRelative(i_Relative);
        return Me();
    }
    // Plays from the given end value to the current one; the target jumps to it at once.
    Self& From(bool i_Relative = false) {
        ApplyFrom(i_Relative);
        return Me();
    }
    // With auto-kill off a completed tween stays (paused at its end) and can be restarted.
    Self& SetAutoKill(bool i_AutoKill = true) {
        ApplyAutoKill(i_AutoKill);
        return Me();
    }

    // The first time it plays, after the delay.
    Self& OnStart(TweenCallback i_Callback) {
        ApplyCallback(CallbackKind::Start, std::move(i_Callback));
        return Me();
    }
    // When it starts playing after its delay, and whenever it resumes from a pause (not raised
    // for tweens inside a sequence, which never pause on their own).
    Self& OnPlay(TweenCallback i_Callback) {
        ApplyCallback(CallbackKind::Play, std::move(i_Callback));
        return Me();
    }
    // Every step that moves it.
    Self& OnUpdate(TweenCallback i_Callback) {
        ApplyCallback(CallbackKind::Update, std::move(i_Callback));
        return Me();
    }
    // At the end of every loop.
    Self& OnStepComplete(TweenCallback i_Callback) {
        ApplyCallback(CallbackKind::StepComplete, std::move(i_Callback));
        return Me();
    }
    Self& OnComplete(TweenCallback i_Callback) {
        ApplyCallback(CallbackKind::Complete, std::move(i_Callback));
        return Me();
    }
    // When it is gone, however that happened.
    Self& OnKill(TweenCallback i_Callback) {
        ApplyCallback(CallbackKind::Kill, std::move(i_Callback));
        return Me();
    }

private:
    static constexpr float kDefault = std::numeric_limits<float>::quiet_NaN();
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace engine
