/*
 * Animates an object's local scale towards a configured target. Awake records the scale the object
 * had, StartAnimation builds the tween and passes it to the base class's Finish, and ResetValues
 * restores the recorded scale.
 */
#include "combat/Scaler.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Scaler)

namespace CorvaneSDKSlim {

void Scaler::Reflect(engine::Reflector& r) {
    AnimatorBase::Reflect(r);
    r("FinalScale", FinalScale)("SetInitialScaleStart", SetInitialScaleStart)("InitialScale", InitialScale);
}

void Scaler::Awake() {
    AnimatorBase::Awake();
    m_InitialScale = GetTransform().LocalScale();
}

void Scaler::StartAnimation() {
    AnimatorBase::StartAnimation();
    // InitialScale is the configured start, while m_InitialScale is the scale found in Awake. An
    // object at 2 with InitialScale 0 and FinalScale 1 jumps to 0, grows to 1, and goes back to 2
    // on reset.
    if (SetInitialScaleStart) GetTransform().SetLocalScale(InitialScale);
    Finish(engine::Tweens::Scale(GetTransform(), FinalScale, Duration), true, true);
}

void Scaler::ResetValues() {
    AnimatorBase::ResetValues();
    GetTransform().SetLocalScale(m_InitialScale);
}

}  // namespace CorvaneSDKSlim
