/*
 * Moves an object to FinalPosition with a tween, in local or world space. Awake records the
 * starting point, and StartAnimation goes back to it before handing a new tween to Finish.
 */
#include "combat/Mover.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Mover)

namespace CorvaneSDKSlim {

void Mover::Reflect(engine::Reflector& r) {
    AnimatorBase::Reflect(r);
    r("IsLocal", IsLocal)("FinalPosition", FinalPosition);
}

void Mover::Awake() {
    AnimatorBase::Awake();
    // Recorded in the space IsLocal selects, so changing IsLocal afterwards would make ResetValues
    // apply local coordinates as world ones, or the reverse.
    m_InitialPosition = IsLocal ? GetTransform().LocalPosition() : GetTransform().Position();
}

void Mover::StartAnimation() {
    ResetValues();
    AnimatorBase::StartAnimation();
    engine::Transform& t = GetTransform();
    Finish(IsLocal ? engine::Tweens::LocalMove(t, FinalPosition, Duration) : engine::Tweens::Move(t, FinalPosition, Duration),
           true, false);
}

void Mover::ResetValues() {
    AnimatorBase::ResetValues();
    if (IsLocal)
        GetTransform().SetLocalPosition(m_InitialPosition);
    else
        GetTransform().SetPosition(m_InitialPosition);
}

}  // namespace CorvaneSDKSlim
