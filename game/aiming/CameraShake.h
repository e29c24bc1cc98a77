#pragma once
// Screen shake: short impulses that the virtual-camera system turns into camera motion.
#include "engine/core/Math.h"
#include "engine/render/ImpulseSource.h"
#include "framework/Singleton.h"

class CameraShake : public CorvaneSDKSlim::Singleton<CameraShake> {
    ENGINE_COMPONENT(CameraShake)
public:
    engine::ImpulseSource* Impulse = nullptr;  // the impulse definition; found on this object when unset
    engine::AssetRef i_Asset;                  // the impulse's signal shape
    engine::Vec3 Velocity{0, -0.2f, 0};
    engine::Vec3 position{0, 0, 0};
    float ShakeIntensity = 1;

    void PlayCamShake();
    void PlayCamShake(float i_Intensity);

    void Reflect(engine::Reflector& r) override;

private:
    engine::ImpulseSource* Source();
};
