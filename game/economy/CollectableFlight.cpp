/*
 * Builds the tween sequences that carry a reward icon to its target. Linear and Burst each queue
 * an opening move and a resize in place, then share AppendFinal for the flight itself, which ends
 * with the landed callback. Nothing is kept between calls: the caller holds the returned sequence
 * and may kill it.
 */
#include "economy/CollectableFlight.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

engine::Tween CollectableFlight::Size(engine::RectTransform& i_Rect, const engine::Vec2& i_To, float i_Duration) {
    engine::RectTransform* rect = &i_Rect;
    // The lambdas hold a copy of the pointer, so the rectangle has to outlive the tween; the link
    // ties the tween to the rectangle's scene object.
    return engine::Tweens::To([rect] { return rect->SizeDelta(); }, [rect](engine::Vec2 v) { rect->SetSizeDelta(v); },
                              i_To, i_Duration)
        .SetLink(i_Rect.GetSceneObject());
}

engine::Vec2 CollectableFlight::BurstVector(float i_Radius, float i_Thickness, bool i_LimitAngle, float i_MinAngle,
                                            float i_MaxAngle, const engine::Vec2& i_Offset) {
    const float angle = i_LimitAngle ? engine::Random::Range(i_MinAngle, i_MaxAngle) : engine::Random::Range(0.0f, 360.0f);
    // Radius 100 with thickness 0.25 draws from 75 to 100; thickness 1 reaches down to the centre.
    // An angle of 90 degrees, a radius of 80 and an offset of (0, -10) give (0, 70).
    const float radius = engine::Random::Range(i_Radius * (1 - i_Thickness), i_Radius);
    const float a = angle * engine::math::kDeg2Rad;
    return engine::Vec2(std::cos(a), std::sin(a)) * radius + i_Offset;
}

void CollectableFlight::AppendFinal(engine::Sequence& io_Sequence, engine::RectTransform& i_Icon,
                                    engine::RectTransform& i_Target, const FinalFlyAnimData& i_Final,
                                    engine::TweenCallback i_Landed) {
    // The target's size and position are read while the sequence is being built, so the icon flies
    // to where the target was at launch.
    io_Sequence.Append(Size(i_Icon, i_Target.Size(), i_Final.Duration).SetEase(i_Final.Ease));
    io_Sequence.Join(engine::Tweens::Move(i_Icon.GetTransform(), i_Target.GetTransform().Position(), i_Final.Duration)
                         .SetEase(i_Final.Ease));
    io_Sequence.AppendCallback(std::move(i_Landed));
}

engine::Sequence CollectableFlight::Linear(engine::RectTransform& i_Icon, engine::RectTransform& i_Target,
                                           const LinearFlyFields& f, engine::TweenCallback i_Landed) {
    engine::Sequence s = engine::Tweens::CreateSequence();
    const engine::Vec2 initial(f.InitialSizeDeltaAmount);
    s.Append(Size(i_Icon, initial, f.InitialSizeDeltaDuration).SetEase(f.InitialSizeDeltaEase));
    // Uses the duration of the size tween, so the icon stops growing and moving at the same
    // moment.
    s.Join(engine::Tweens::LocalMove(i_Icon.GetTransform(), engine::Vec3(f.InitialMoveOffset.x, f.InitialMoveOffset.y, 0),
                                     f.InitialSizeDeltaDuration)
               .SetRelative()
               .SetEase(f.InitialMoveEase));
    // No move is joined to this step: the icon changes size where it stands before the final
    // flight.
    s.Append(Size(i_Icon, engine::Vec2(f.FinalSizeDeltaAmount), f.FinalSizeDeltaDuration).SetEase(f.FinalSizeDeltaEase));
    AppendFinal(s, i_Icon, i_Target, f.FinalAnimData, std::move(i_Landed));
    s.SetLink(i_Icon.GetSceneObject());
    return s;
}

engine::Sequence CollectableFlight::Burst(engine::RectTransform& i_Icon, engine::RectTransform& i_Target,
                                          const BurstFlyFields& f, engine::TweenCallback i_Landed) {
    engine::Sequence s = engine::Tweens::CreateSequence();
    // Drawn once per sequence, so icons launched with the same fields still scatter to different
    // points. It is a displacement, which is why the move below is relative.
    const engine::Vec2 to =
        BurstVector(f.BurstRadius, f.RadiusThickness, f.IsLimitAngle, f.AngleLimitMin, f.AngleLimitMax, f.BurstOffset);
    s.Append(Size(i_Icon, engine::Vec2(f.BurstSizeDeltaAmount), f.BurstDuration).SetEase(f.BurstSizeDeltaEase));
    s.Join(engine::Tweens::LocalMove(i_Icon.GetTransform(), engine::Vec3(to.x, to.y, 0), f.BurstDuration)
               .SetRelative()
               .SetEase(f.BurstMoveEase));
    s.Append(Size(i_Icon, engine::Vec2(f.WaitSizeDeltaAmount), f.WaitSizeDeltaDuration).SetEase(f.WaitSizeDeltaEase));
    AppendFinal(s, i_Icon, i_Target, f.FinalAnimData, std::move(i_Landed));
    s.SetLink(i_Icon.GetSceneObject());
    return s;
}
