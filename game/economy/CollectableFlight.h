#pragma once
// The flight shapes of a reward icon, built as one tween sequence on the icon's rectangle:
//   linear: grow while moving out by an offset, shrink, then fly to the target growing to its size;
//   burst:  grow while scattering to a random point around the start, settle, then fly the same way.
// The landed callback closes the sequence; killing the sequence means it never lands.
#include "economy/FlyAnimFields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

class CollectableFlight {
public:
    static engine::Sequence Linear(engine::RectTransform& i_Icon, engine::RectTransform& i_Target,
                                   const LinearFlyFields& i_Fields, engine::TweenCallback i_Landed);
    static engine::Sequence Burst(engine::RectTransform& i_Icon, engine::RectTransform& i_Target,
                                  const BurstFlyFields& i_Fields, engine::TweenCallback i_Landed);
    // A random point of the ring [radius x (1 - thickness), radius], within the angle limits when
    // asked, plus the offset (from the game's random stream).
    static engine::Vec2 BurstVector(float i_Radius, float i_Thickness, bool i_LimitAngle, float i_MinAngle,
                                    float i_MaxAngle, const engine::Vec2& i_Offset);
    // A tween of the rectangle's size to (size, size) or to a given size.
    static engine::Tween Size(engine::RectTransform& i_Rect, const engine::Vec2& i_To, float i_Duration);

private:
    static void AppendFinal(engine::Sequence& io_Sequence, engine::RectTransform& i_Icon, engine::RectTransform& i_Target,
                            const FinalFlyAnimData& i_Final, engine::TweenCallback i_Landed);
};
