/*
 * Forwards timeline edits to the shared TweenPool, passing the sequence as the handle and a Place
 * or flag for the position. Each method returns the same sequence whether or not the pool took the
 * edit, so calls chain and a refusal does not show in the result. Order matters: Append(a).Join(b)
 * starts b together with a.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenPool.h"

namespace engine {

using Place = TweenPool::Place;

Sequence& Sequence::Append(const TweenHandle& i_Tween) {
    // Only Place::At comes with a caller's time; the other places pass 0.
    TweenPool::Get().Insert(*this, Place::Append, 0, i_Tween);
    return *this;
}
Sequence& Sequence::Join(const TweenHandle& i_Tween) {
    TweenPool::Get().Insert(*this, Place::Join, 0, i_Tween);
    return *this;
}
Sequence& Sequence::Prepend(const TweenHandle& i_Tween) {
    TweenPool::Get().Insert(*this, Place::Prepend, 0, i_Tween);
    return *this;
}
Sequence& Sequence::Insert(float i_Time, const TweenHandle& i_Tween) {
    TweenPool::Get().Insert(*this, Place::At, i_Time, i_Tween);
    return *this;
}
Sequence& Sequence::AppendInterval(float i_Seconds) {
    // The flag selects the end to extend: false for the back, true for the front.
    TweenPool::Get().InsertInterval(*this, false, i_Seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float i_Seconds) {
    TweenPool::Get().InsertInterval(*this, true, i_Seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(TweenCallback i_Callback) {
    TweenPool::Get().InsertCallback(*this, Place::Append, 0, std::move(i_Callback));
    return *this;
}
Sequence& Sequence::PrependCallback(TweenCallback i_Callback) {
    TweenPool::Get().InsertCallback(*this, Place::Prepend, 0, std::move(i_Callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float i_Time, TweenCallback i_Callback) {
    TweenPool::Get().InsertCallback(*this, Place::At, i_Time, std::move(i_Callback));
    return *this;
}

}  // namespace engine
