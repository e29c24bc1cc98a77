/*
 * Rotates objects continuously in small steps scaled by elapsed time. SimpleRotator implements
 * three callbacks, each of which checks UpdateType before calling Spin, so a single one does the
 * turning; SimpleRotatorV2 has no such choice and turns in Update. Both go through RotateSelf.
 */
#include "combat/SimpleRotator.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::SimpleRotator)
ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::SimpleRotatorV2)

namespace CorvaneSDKSlim {
namespace {
// Multiplying the step on the right applies it about the object's own axes; on the left it would
// turn about the parent's axes.
void RotateSelf(engine::Transform& t, const engine::Vec3& i_Degrees) {
    t.SetLocalRotation(t.LocalRotation() * engine::math::Euler(i_Degrees));
}
}  // namespace

void SimpleRotator::Reflect(engine::Reflector& r) {
    r("UpdateType", UpdateType)("Speed", Speed)("RotationVector", RotationVector);
}

// With the default speed of 90 about Z, a delta of 0.02 s turns 1.8 degrees. The vector is not
// normalized, so its length scales the speed too: (0, 0, 2) spins twice as fast.
void SimpleRotator::Spin(float i_DeltaTime) { RotateSelf(GetTransform(), RotationVector * Speed * i_DeltaTime); }

void SimpleRotator::Update() {
    if (UpdateType == eUpdateType::Update) Spin(engine::Time::DeltaTime());
}

void SimpleRotator::FixedUpdate() {
    // The physics step has its own delta; using the frame's delta here would tie the speed to the
    // frame rate.
    if (UpdateType == eUpdateType::FixedUpdate) Spin(engine::Time::FixedDeltaTime());
}

void SimpleRotator::LateUpdate() {
    if (UpdateType == eUpdateType::LateUpdate) Spin(engine::Time::DeltaTime());
}

void SimpleRotatorV2::Reflect(engine::Reflector& r) { r("Speed", Speed)("RotationVector", RotationVector); }

void SimpleRotatorV2::Update() { RotateSelf(GetTransform(), RotationVector * Speed * engine::Time::DeltaTime()); }

}  // namespace CorvaneSDKSlim
