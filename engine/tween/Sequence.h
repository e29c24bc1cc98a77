#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween. Tweens placed in it stop
// being driven on their own; their delay and finite loops become part of their span (infinite
// loops count once). A sequence is built before it starts: changes after its first step are
// refused. Made by Tweens::CreateSequence().
#include "engine/tween/TweenOptions.h"

namespace engine {

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    // A handle that does not name a sequence stays usable but refuses every insertion.
    explicit Sequence(const TweenHandle& i_Handle) : TweenOptions<Sequence>(i_Handle) {}

    // At the end of the timeline.
    Sequence& Append(const TweenHandle& i_Tween);
    // At the start of the last tween, callback or interval added by Append or Prepend.
    Sequence& Join(const TweenHandle& i_Tween);
    // At the start, moving everything already there later by its span.
    Sequence& Prepend(const TweenHandle& i_Tween);
    // At a time; the timeline grows if it ends later.
    Sequence& Insert(float i_Time, const TweenHandle& i_Tween);
    Sequence& AppendInterval(float i_Seconds);
    Sequence& PrependInterval(float i_Seconds);
    Sequence& AppendCallback(TweenCallback i_Callback);
    Sequence& PrependCallback(TweenCallback i_Callback);
    Sequence& InsertCallback(float i_Time, TweenCallback i_Callback);
};

}  // namespace engine
