/*
 * Holds the tween life cycle that the animators share. Enabling subscribes to the game reset,
 * resets the property and may start the tween; a derived StartAnimation calls the base version to
 * end the old tween, builds its own and hands it to Finish. The calls in OnEnable and OnGameReset
 * are virtual, so they reach the derived versions.
 */
#include "combat/AnimatorBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "framework/GameManagerBase.h"
#include "framework/TweenIds.h"

namespace CorvaneSDKSlim {

void AnimatorBase::Reflect(engine::Reflector& r) {
    r("PlayOnEnable", PlayOnEnable)("RandomStartTime", RandomStartTime)("StartTime", StartTime)(
        "UseReservedTweenID", UseReservedTweenID)("Id", Id)("ReservedTweenID", ReservedTweenID)("Duration", Duration)(
        "Ease", Ease)("IsRelative", IsRelative)("UpdateType", UpdateType)("UpdateFrameIndependant", UpdateFrameIndependant)(
        "LoopCount", LoopCount)("LoopType", LoopType);
}

void AnimatorBase::Awake() {
    // Drawn once in Awake, so each restart of this object begins at the same random fraction.
    if (RandomStartTime) StartTime = engine::Random::Value();
}

void AnimatorBase::Start() { SetRestartAction(); }

void AnimatorBase::OnEnable() {
    GameManagerV1::GameManagerBase::OnGameReset.Subscribe(this, &AnimatorBase::OnGameReset);
    ResetValues();
    if (PlayOnEnable) StartAnimation();
}

void AnimatorBase::OnDisable() {
    // Mirrors the subscription in OnEnable, so a disabled animator no longer hears the reset.
    GameManagerV1::GameManagerBase::OnGameReset.Unsubscribe(this, &AnimatorBase::OnGameReset);
    StopAnimation();
}

void AnimatorBase::OnGameReset() {
    const int id = FinalID();
    if (id == TweenIdsBase::RateUsRays || id == TweenIdsBase::NoKillOnReset) return;
    ResetValues();
}

void AnimatorBase::StartAnimation() {
    if (Tween.IsActive()) Tween.Kill(true);
    // Set here and cleared in StopAnimation, so it reflects these calls and not the tween's own
    // progress.
    m_IsPlaying = true;
}

void AnimatorBase::StopAnimation() {
    m_IsPlaying = false;
    if (Tween.IsActive()) Tween.Kill(true);
}

// The base knows no initial value; derived classes write theirs after this call.
void AnimatorBase::ResetValues() { StopAnimation(); }

void AnimatorBase::RestartAnimation() {
    ResetValues();
    StartAnimation();
}

void AnimatorBase::PauseAnimation() {
    if (Tween.IsActive()) Tween.Pause();
}

void AnimatorBase::ContinueAnimation() {
    if (Tween.IsActive()) Tween.Play();
}

void AnimatorBase::SetId(engine::Tween& i_Tween) {
    if (i_Tween.IsActive() && FinalID() != k_NoId) i_Tween.SetId(FinalID());
}

void AnimatorBase::Finish(engine::Tween i_Tween, bool i_Relative, bool i_Update) {
    i_Tween.SetEase(Ease);
    if (i_Relative) i_Tween.SetRelative(IsRelative);
    i_Tween.SetLoops(LoopCount, LoopType);
    if (i_Update) i_Tween.SetUpdate(UpdateType, UpdateFrameIndependant);
    i_Tween.SetLink(GetSceneObject());
    // Stored before the last two steps, which work on the member through which later stop and
    // pause calls reach the tween.
    Tween = i_Tween;
    SetId(Tween);
    // A StartTime of 0.25 with a Duration of 2 jumps to 0.5 s. The values 0 and 1 skip the jump.
    if (StartTime > 0 && StartTime < 1) Tween.Goto(StartTime * Duration, true);
}

}  // namespace CorvaneSDKSlim
