#pragma once
// Factories of tweens. Each returns a handle to a tween that plays at once (from the next tween
// step of its update kind) unless paused, killed or placed in a sequence first:
//   Tweens::LocalMove(t, {0, 1, 0}, 0.6f).OnComplete([this] { ReturnToPool(); });
//   Tweens::ToAlpha(getColor, setColor, 0, 0.15f).SetUpdate(true);
// Transform tweens take the transform as their target and die with its scene object. Value tweens
// read and write through a getter and a setter; link them to an object (SetLink) when those reach
// into it. The default ease is TweenEngine::DefaultEase(); sequences and delayed calls are linear.
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class Tweens {
public:
    // --- transforms ---
    static Tween Move(Transform& i_Transform, const Vec3& i_To, float i_Duration);
    static Tween LocalMove(Transform& i_Transform, const Vec3& i_To, float i_Duration);
    static Tween Scale(Transform& i_Transform, const Vec3& i_To, float i_Duration);  // local scale
    static Tween Scale(Transform& i_Transform, float i_To, float i_Duration);
    // Euler angles in degrees.
    static Tween Rotate(Transform& i_Transform, const Vec3& i_Euler, float i_Duration, RotateMode i_Mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& i_Transform, const Vec3& i_Euler, float i_Duration,
                             RotateMode i_Mode = RotateMode::Fast);
    static Tween RotateQuaternion(Transform& i_Transform, const Quat& i_To, float i_Duration);
    static Tween LocalRotateQuaternion(Transform& i_Transform, const Quat& i_To, float i_Duration);

    // Punches swing towards the punch vector and settle back on the start (local values).
    static Tween PunchPosition(Transform& i_Transform, const Vec3& i_Punch, float i_Duration, int i_Vibrato = 10,
                               float i_Elasticity = 1);
    static Tween PunchScale(Transform& i_Transform, const Vec3& i_Punch, float i_Duration, int i_Vibrato = 10,
                            float i_Elasticity = 1);
    static Tween PunchRotation(Transform& i_Transform, const Vec3& i_Punch, float i_Duration, int i_Vibrato = 10,
                               float i_Elasticity = 1);
    // Shakes jitter around the start and end on it (local values). Their random path comes from
    // the game's random stream, so a run replays from its seed.
    static Tween ShakePosition(Transform& i_Transform, float i_Duration, const Vec3& i_Strength = Vec3(1),
                               int i_Vibrato = 10, float i_Randomness = 90, bool i_FadeOut = true);
    static Tween ShakeRotation(Transform& i_Transform, float i_Duration, const Vec3& i_Strength = Vec3(90),
                               int i_Vibrato = 10, float i_Randomness = 90, bool i_FadeOut = true);
    static Tween ShakeScale(Transform& i_Transform, float i_Duration, const Vec3& i_Strength = Vec3(1),
                            int i_Vibrato = 10, float i_Randomness = 90, bool i_FadeOut = true);

    // --- values through a getter and a setter ---
    static Tween To(SmallFunction<float()> i_Get, SmallFunction<void(float)> i_Set, float i_To, float i_Duration);
    static Tween To(SmallFunction<Vec2()> i_Get, SmallFunction<void(Vec2)> i_Set, const Vec2& i_To, float i_Duration);
    static Tween To(SmallFunction<Vec3()> i_Get, SmallFunction<void(Vec3)> i_Set, const Vec3& i_To, float i_Duration);
    static Tween To(SmallFunction<Color()> i_Get, SmallFunction<void(Color)> i_Set, const Color& i_To, float i_Duration);
    // Only the alpha of the colour moves.
    static Tween ToAlpha(SmallFunction<Color()> i_Get, SmallFunction<void(Color)> i_Set, float i_To, float i_Duration);
    static Tween Punch(SmallFunction<Vec3()> i_Get, SmallFunction<void(Vec3)> i_Set, const Vec3& i_Punch,
                       float i_Duration, int i_Vibrato = 10, float i_Elasticity = 1);
    static Tween Shake(SmallFunction<Vec3()> i_Get, SmallFunction<void(Vec3)> i_Set, float i_Duration,
                       const Vec3& i_Strength, int i_Vibrato = 10, float i_Randomness = 90, bool i_FadeOut = true);
    // A value from a fixed start to an end, handed to i_OnValue every step.
    static Tween Value(float i_From, float i_To, float i_Duration, SmallFunction<void(float)> i_OnValue);

    // Runs i_Callback after i_Delay seconds (unscaled by default, as UI timers are); completing
    // the tween runs it at once.
    static Tween DelayedCall(float i_Delay, TweenCallback i_Callback, bool i_IgnoreTimeScale = true);

    static engine::Sequence CreateSequence();
};

}  // namespace engine
