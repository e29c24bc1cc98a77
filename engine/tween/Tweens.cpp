/*
 * Builds each kind of tween as a pooled slot and returns a handle to it. A factory allocates the
 * slot, fills in what to move, the target and the timing, and leaves sampling and stepping to the
 * pool. Transform factories funnel through one helper that also links the tween to the transform's
 * scene object, while getter and setter factories funnel through another that sets no link. Punch
 * and shake are layered on either path by changing the slot's shape after creation. Targets of any
 * type travel in one Vec4, so the value kind stored beside it decides how it is read back.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

TweenPool& TweensPool() { return TweenPool::Get(); }

// Negative durations become zero, and so does NaN: std::max keeps its first argument when the
// comparison is false, so 0.0f must stay first. The slot is top-level by default and is therefore
// already in the normal update list when this returns.
uint32_t NewTween(float i_Duration) {
    const uint32_t index = TweensPool().Allocate(TweenKind::Tween);
    TweensPool().At(index).duration = std::max(0.0f, i_Duration);
    return index;
}

// i_To is stored as given, and start and change are not touched here. A tween chained or delayed
// behind another thus need not know its start value at creation.
Tween TransformTween(Transform& i_Transform, TweenValue i_Value, const Vec4& i_To, float i_Duration) {
    const uint32_t index = NewTween(i_Duration);
    TweenSlot& s = TweensPool().At(index);
    s.value = i_Value;
    s.transform = &i_Transform;
    s.target = &i_Transform;
    s.end = i_To;
    // The slot holds a raw Transform pointer, so the tween has to die with the object that owns
    // it. Every transform factory passes through here and gets this link.
    TweensPool().SetLink(index, &i_Transform.Object());
    return Tween(TweensPool().HandleOf(index));
}

// i_Quat tells playback how to read the four floats of i_To: a quaternion in x, y, z, w order, or
// Euler angles in the first three with w unused. It must match what the caller packed, since
// nothing else distinguishes the two.
Tween RotationTween(Transform& i_Transform, TweenValue i_Value, const Vec4& i_To, bool i_Quat, RotateMode i_Mode,
                    float i_Duration) {
    Tween t = TransformTween(i_Transform, i_Value, i_To, i_Duration);
    // IndexOf does no stale check, unlike Resolve. That is enough here because the handle was
    // created on the line before.
    TweenSlot& s = TweensPool().At(TweensPool().IndexOf(t));
    s.quatTarget = i_Quat;
    s.rotateMode = i_Mode;
    return t;
}

// The target passed on is zero because a punch has no destination; its reach is held in strength.
// Elasticity goes into shapeParam, the field a shake uses for its randomness, so shape has to be
// set along with it.
Tween PunchTween(Transform& i_Transform, TweenValue i_Value, const Vec3& i_Punch, float i_Duration, int i_Vibrato,
                 float i_Elasticity) {
    Tween t = TransformTween(i_Transform, i_Value, Vec4(0), i_Duration);
    TweenSlot& s = TweensPool().At(TweensPool().IndexOf(t));
    s.shape = TweenShape::Punch;
    s.strength = i_Punch;
    s.vibrato = i_Vibrato;
    s.shapeParam = i_Elasticity;
    return t;
}

// Shared by transform and value shakes. The seed is drawn at creation rather than at first play,
// so even a shake killed before it starts advances the random stream, and reordering shake
// creation changes later draws.
void MakeShake(TweenSlot& s, const Vec3& i_Strength, int i_Vibrato, float i_Randomness, bool i_FadeOut) {
    s.shape = TweenShape::Shake;
    s.strength = i_Strength;
    s.vibrato = i_Vibrato;
    s.shapeParam = i_Randomness;
    s.fadeOut = i_FadeOut;
    // One draw from the game's stream seeds the whole path.
    s.seed = Random::NextU64();
}

Tween ShakeTween(Transform& i_Transform, TweenValue i_Value, float i_Duration, const Vec3& i_Strength, int i_Vibrato,
                 float i_Randomness, bool i_FadeOut) {
    Tween t = TransformTween(i_Transform, i_Value, Vec4(0), i_Duration);
    MakeShake(TweensPool().At(TweensPool().IndexOf(t)), i_Strength, i_Vibrato, i_Randomness, i_FadeOut);
    return t;
}

// i_Value and the Access type must agree, as the variant keeps only the accessor pair and the kind
// says which pair to expect. Color and Alpha both use ColorAccess. No link or target is set, so
// callables that capture an object rely on the caller to link the tween.
template <class Access>
Tween ValueTween(TweenValue i_Value, Access i_Access, const Vec4& i_To, float i_Duration) {
    const uint32_t index = NewTween(i_Duration);
    TweenSlot& s = TweensPool().At(index);
    s.value = i_Value;
    s.access = std::move(i_Access);
    s.end = i_To;
    return Tween(TweensPool().HandleOf(index));
}

}  // namespace

Tween Tweens::Move(Transform& i_Transform, const Vec3& i_To, float i_Duration) {
    return TransformTween(i_Transform, TweenValue::Position, Vec4(i_To, 0), i_Duration);
}
Tween Tweens::LocalMove(Transform& i_Transform, const Vec3& i_To, float i_Duration) {
    return TransformTween(i_Transform, TweenValue::LocalPosition, Vec4(i_To, 0), i_Duration);
}
Tween Tweens::Scale(Transform& i_Transform, const Vec3& i_To, float i_Duration) {
    return TransformTween(i_Transform, TweenValue::LocalScale, Vec4(i_To, 0), i_Duration);
}
// One factor for all three axes: 2 becomes the target (2, 2, 2).
Tween Tweens::Scale(Transform& i_Transform, float i_To, float i_Duration) {
    return Scale(i_Transform, Vec3(i_To), i_Duration);
}
Tween Tweens::Rotate(Transform& i_Transform, const Vec3& i_Euler, float i_Duration, RotateMode i_Mode) {
    return RotationTween(i_Transform, TweenValue::Rotation, Vec4(i_Euler, 0), false, i_Mode, i_Duration);
}
Tween Tweens::LocalRotate(Transform& i_Transform, const Vec3& i_Euler, float i_Duration, RotateMode i_Mode) {
    return RotationTween(i_Transform, TweenValue::LocalRotation, Vec4(i_Euler, 0), false, i_Mode, i_Duration);
}
Tween Tweens::RotateQuaternion(Transform& i_Transform, const Quat& i_To, float i_Duration) {
    return RotationTween(i_Transform, TweenValue::Rotation, Vec4(i_To.x, i_To.y, i_To.z, i_To.w), true,
                         RotateMode::Fast, i_Duration);
}
Tween Tweens::LocalRotateQuaternion(Transform& i_Transform, const Quat& i_To, float i_Duration) {
    return RotationTween(i_Transform, TweenValue::LocalRotation, Vec4(i_To.x, i_To.y, i_To.z, i_To.w), true,
                         RotateMode::Fast, i_Duration);
}

Tween Tweens::PunchPosition(Transform& i_Transform, const Vec3& i_Punch, float i_Duration, int i_Vibrato,
                            float i_Elasticity) {
    return PunchTween(i_Transform, TweenValue::LocalPosition, i_Punch, i_Duration, i_Vibrato, i_Elasticity);
}
Tween Tweens::PunchScale(Transform& i_Transform, const Vec3& i_Punch, float i_Duration, int i_Vibrato,
                         float i_Elasticity) {
    return PunchTween(i_Transform, TweenValue::LocalScale, i_Punch, i_Duration, i_Vibrato, i_Elasticity);
}
Tween Tweens::PunchRotation(Transform& i_Transform, const Vec3& i_Punch, float i_Duration, int i_Vibrato,
                            float i_Elasticity) {
    return PunchTween(i_Transform, TweenValue::LocalRotation, i_Punch, i_Duration, i_Vibrato, i_Elasticity);
}

// The three transform shakes move local values, so motion of a parent still carries the object
// along while it shakes.
Tween Tweens::ShakePosition(Transform& i_Transform, float i_Duration, const Vec3& i_Strength, int i_Vibrato,
                            float i_Randomness, bool i_FadeOut) {
    return ShakeTween(i_Transform, TweenValue::LocalPosition, i_Duration, i_Strength, i_Vibrato, i_Randomness, i_FadeOut);
}
Tween Tweens::ShakeRotation(Transform& i_Transform, float i_Duration, const Vec3& i_Strength, int i_Vibrato,
                            float i_Randomness, bool i_FadeOut) {
    return ShakeTween(i_Transform, TweenValue::LocalRotation, i_Duration, i_Strength, i_Vibrato, i_Randomness, i_FadeOut);
}
Tween Tweens::ShakeScale(Transform& i_Transform, float i_Duration, const Vec3& i_Strength, int i_Vibrato,
                         float i_Randomness, bool i_FadeOut) {
    return ShakeTween(i_Transform, TweenValue::LocalScale, i_Duration, i_Strength, i_Vibrato, i_Randomness, i_FadeOut);
}

Tween Tweens::To(SmallFunction<float()> i_Get, SmallFunction<void(float)> i_Set, float i_To, float i_Duration) {
    return ValueTween(TweenValue::Float, FloatAccess{std::move(i_Get), std::move(i_Set)}, Vec4(i_To, 0, 0, 0), i_Duration);
}
Tween Tweens::To(SmallFunction<Vec2()> i_Get, SmallFunction<void(Vec2)> i_Set, const Vec2& i_To, float i_Duration) {
    return ValueTween(TweenValue::Vec2, Vec2Access{std::move(i_Get), std::move(i_Set)}, Vec4(i_To, 0, 0), i_Duration);
}
Tween Tweens::To(SmallFunction<Vec3()> i_Get, SmallFunction<void(Vec3)> i_Set, const Vec3& i_To, float i_Duration) {
    return ValueTween(TweenValue::Vec3, Vec3Access{std::move(i_Get), std::move(i_Set)}, Vec4(i_To, 0), i_Duration);
}
Tween Tweens::To(SmallFunction<Color()> i_Get, SmallFunction<void(Color)> i_Set, const Color& i_To, float i_Duration) {
    return ValueTween(TweenValue::Color, ColorAccess{std::move(i_Get), std::move(i_Set)},
                      Vec4(i_To.r, i_To.g, i_To.b, i_To.a), i_Duration);
}
// The target alpha sits in the first component, not the fourth where a full colour keeps it. The
// accessors still pass whole colours, so the kind must be Alpha for the number to be read
// correctly.
Tween Tweens::ToAlpha(SmallFunction<Color()> i_Get, SmallFunction<void(Color)> i_Set, float i_To, float i_Duration) {
    return ValueTween(TweenValue::Alpha, ColorAccess{std::move(i_Get), std::move(i_Set)}, Vec4(i_To, 0, 0, 0), i_Duration);
}
Tween Tweens::Punch(SmallFunction<Vec3()> i_Get, SmallFunction<void(Vec3)> i_Set, const Vec3& i_Punch, float i_Duration,
                    int i_Vibrato, float i_Elasticity) {
    Tween t = ValueTween(TweenValue::Vec3, Vec3Access{std::move(i_Get), std::move(i_Set)}, Vec4(0), i_Duration);
    TweenSlot& s = TweensPool().At(TweensPool().IndexOf(t));
    s.shape = TweenShape::Punch;
    s.strength = i_Punch;
    s.vibrato = i_Vibrato;
    s.shapeParam = i_Elasticity;
    return t;
}
Tween Tweens::Shake(SmallFunction<Vec3()> i_Get, SmallFunction<void(Vec3)> i_Set, float i_Duration,
                    const Vec3& i_Strength, int i_Vibrato, float i_Randomness, bool i_FadeOut) {
    Tween t = ValueTween(TweenValue::Vec3, Vec3Access{std::move(i_Get), std::move(i_Set)}, Vec4(0), i_Duration);
    MakeShake(TweensPool().At(TweensPool().IndexOf(t)), i_Strength, i_Vibrato, i_Randomness, i_FadeOut);
    return t;
}

Tween Tweens::Value(float i_From, float i_To, float i_Duration, SmallFunction<void(float)> i_OnValue) {
    Tween t = ValueTween(TweenValue::Float, FloatAccess{nullptr, std::move(i_OnValue)}, Vec4(i_To, 0, 0, 0), i_Duration);
    TweenSlot& s = TweensPool().At(TweensPool().IndexOf(t));
    s.start = Vec4(i_From, 0, 0, 0);
    s.change = s.end - s.start;
    s.startFixed = true;
    return t;
}

// The wait is stored as the loop's duration, not as the slot's delay, because a call's payload
// runs at the end of a loop. Completing the tween therefore reaches the payload. A negative delay
// becomes zero.
Tween Tweens::DelayedCall(float i_Delay, TweenCallback i_Callback, bool i_IgnoreTimeScale) {
    const uint32_t index = TweensPool().Allocate(TweenKind::Call);
    TweenSlot& s = TweensPool().At(index);
    s.duration = std::max(0.0f, i_Delay);
    s.ease = Ease::Linear;
    s.unscaled = i_IgnoreTimeScale;
    // The callback takes the place of an accessor pair in the variant; onComplete stays free for
    // the caller.
    s.access = std::move(i_Callback);
    return Tween(TweensPool().HandleOf(index));
}

// The sequence starts empty and top-level; children are added later through its handle.
engine::Sequence Tweens::CreateSequence() {
    return engine::Sequence(TweensPool().HandleOf(TweensPool().Allocate(TweenKind::Sequence)));
}

}  // namespace engine
