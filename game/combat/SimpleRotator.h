#pragma once
// Spins its object about its own axes by RotationVector x Speed degrees per second, in the one
// callback UpdateType names (with that callback's delta time).
#include "combat/eUpdateType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {

class SimpleRotator : public engine::Component {
    ENGINE_COMPONENT(SimpleRotator)
public:
    eUpdateType UpdateType = eUpdateType::Update;
    float Speed = 90;
    engine::Vec3 RotationVector{0, 0, 1};

    void Reflect(engine::Reflector& r) override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Spin(float i_DeltaTime);
};

// The same spin, every frame.
class SimpleRotatorV2 : public engine::Component {
    ENGINE_COMPONENT(SimpleRotatorV2)
public:
    float Speed = 90;
    engine::Vec3 RotationVector{0, 0, 1};

    void Reflect(engine::Reflector& r) override;
    void Update() override;
};

}  // namespace CorvaneSDKSlim
