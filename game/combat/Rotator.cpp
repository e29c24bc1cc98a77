/*
 * Turns an object by a configured amount, in local or world space. Awake records the starting
 * rotation, StartAnimation hands a tween to the base class's Finish, and ResetValues writes the
 * recorded rotation back. IsLocal selects the space in all three steps.
 */
#include "combat/Rotator.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Rotator)

namespace CorvaneSDKSlim {

void Rotator::Reflect(engine::Reflector& r) {
    AnimatorBase::Reflect(r);
    r("IsLocal", IsLocal)("FinalLocalRotation", FinalLocalRotation);
}

void Rotator::Awake() {
    AnimatorBase::Awake();
    SetInitialValues();
}

void Rotator::SetInitialValues() {
    // IsLocal must not change between this capture and ResetValues, or a rotation read in one
    // space would be written back in the other.
    m_InitialRotation = IsLocal ? GetTransform().LocalRotation() : GetTransform().Rotation();
}

void Rotator::StartAnimation() {
    AnimatorBase::StartAnimation();
    engine::Transform& t = GetTransform();
    // The vector is an amount to add, not a target: with 90 about Z, an object standing at 30
    // degrees ends at 120.
    const auto mode = engine::RotateMode::LocalAxisAdd;
    Finish(IsLocal ? engine::Tweens::LocalRotate(t, FinalLocalRotation, Duration, mode)
                   : engine::Tweens::Rotate(t, FinalLocalRotation, Duration, mode),
           true, false);
}

void Rotator::ResetValues() {
    AnimatorBase::ResetValues();
    if (IsLocal)
        GetTransform().SetLocalRotation(m_InitialRotation);
    else
        GetTransform().SetRotation(m_InitialRotation);
}

}  // namespace CorvaneSDKSlim
