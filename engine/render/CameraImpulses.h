#pragma once
// Live camera impulses: short shakes raised by impulse sources and summed by the camera brain.
// An impulse moves the camera along its velocity (and a little across it) with a quick wave
// under an envelope: rise over attackTime, hold for sustainTime, fade to nothing over decayTime.
// The list belongs to the running game: destroying a scene clears it.
#include "engine/core/Math.h"

namespace engine {

class Reflector;

struct ImpulseDefinition {
    float amplitude = 1;          // gain on the velocity
    float frequency = 12;         // waves per second
    float attackTime = 0.02f;
    float sustainTime = 0.08f;
    float decayTime = 0.4f;
    float dissipationDistance = 0;  // beyond it the impulse is not felt; 0 reaches everywhere
    bool ignoreTimeScale = false;   // unscaled clock: shakes keep going during freeze frames
    void Reflect(Reflector& r);

    float Duration() const { return attackTime + sustainTime + decayTime; }
    // 0..1 at i_Time seconds after the impulse started; 0 before it and after Duration().
    float Envelope(float i_Time) const;
};

class CameraImpulses {
public:
    static constexpr int kCapacity = 32;  // a full list replaces the impulse nearest its end

    static void Add(const ImpulseDefinition& i_Definition, const Vec3& i_Position, const Vec3& i_Velocity);
    // The summed offset felt at i_Listener now; finished impulses are dropped.
    static Vec3 Sum(const Vec3& i_Listener);
    static int ActiveCount();
    static void Clear();
};

}  // namespace engine
