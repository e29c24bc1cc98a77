#include "engine/render/CameraImpulses.h"

#include <array>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Impulse {
    ImpulseDefinition definition;
    Vec3 position{0};
    Vec3 velocity{0};
    float start = 0;
    float phase = 0;
};

struct List {
    std::array<Impulse, CameraImpulses::kCapacity> items;
    int count = 0;
    uint32_t serial = 0;  // varies the wave's phase from one impulse to the next, reproducibly
    bool followsScenes = false;
} g;

// Impulses are raised in the running game's clock and space: when its scene goes, they go with
// it, and the next game's shakes start from the same phase as a fresh process's would. A shake
// left over would otherwise wake up in the next game once its clock reached the old start time.
void FollowScenes() {
    if (g.followsScenes) return;
    g.followsScenes = true;
    Scene::OnSceneDestroyed().Subscribe(&g, [](Scene&) { CameraImpulses::Clear(); });
}

float Now(const ImpulseDefinition& d) { return d.ignoreTimeScale ? Time::UnscaledTime() : Time::GameTime(); }
float Remaining(const Impulse& i) { return i.definition.Duration() - (Now(i.definition) - i.start); }

}  // namespace

void ImpulseDefinition::Reflect(Reflector& r) {
    r("amplitude", amplitude)("frequency", frequency)("attackTime", attackTime)("sustainTime", sustainTime);
    r("decayTime", decayTime)("dissipationDistance", dissipationDistance)("ignoreTimeScale", ignoreTimeScale);
}

float ImpulseDefinition::Envelope(float t) const {
    if (t < 0) return 0;
    if (t < attackTime) {
        const float x = t / attackTime;
        return x * x * (3 - 2 * x);
    }
    t -= attackTime;
    if (t <= sustainTime) return 1;
    t -= sustainTime;
    if (t >= decayTime) return 0;
    const float x = 1 - t / decayTime;
    return x * x;
}

void CameraImpulses::Add(const ImpulseDefinition& i_Definition, const Vec3& i_Position, const Vec3& i_Velocity) {
    FollowScenes();
    Impulse imp{i_Definition, i_Position, i_Velocity, Now(i_Definition), 0};
    imp.phase = static_cast<float>((g.serial++ * 2654435761u) >> 8) / static_cast<float>(1u << 24) * 2 * math::kPi;
    if (g.count < kCapacity) {
        g.items[g.count++] = imp;
        return;
    }
    int weakest = 0;
    for (int i = 1; i < g.count; ++i)
        if (Remaining(g.items[i]) < Remaining(g.items[weakest])) weakest = i;
    g.items[weakest] = imp;
}

Vec3 CameraImpulses::Sum(const Vec3& i_Listener) {
    Vec3 total(0);
    for (int i = 0; i < g.count;) {
        const Impulse& imp = g.items[i];
        const ImpulseDefinition& d = imp.definition;
        const float t = Now(d) - imp.start;
        if (t > d.Duration()) {
            g.items[i] = g.items[--g.count];
            continue;
        }
        float gain = d.amplitude * d.Envelope(t);
        if (d.dissipationDistance > 0)
            gain *= math::Clamp01(1 - glm::length(i_Listener - imp.position) / d.dissipationDistance);
        if (gain != 0) {
            const float w = 2 * math::kPi * d.frequency * t;
            const float along = 0.65f * std::sin(w + imp.phase) + 0.35f * std::sin(1.73f * w + 2 * imp.phase + 1.1f);
            // A smaller sideways wobble keeps the shake from looking like a piston.
            Vec3 side = glm::cross(imp.velocity, math::kForward);
            if (glm::dot(side, side) < 1e-12f) side = glm::cross(imp.velocity, math::kRight);
            side = math::SafeNormalize(side) * glm::length(imp.velocity);
            const float across = 0.3f * std::sin(1.37f * w + imp.phase * 0.5f + 0.4f);
            total += (imp.velocity * along + side * across) * gain;
        }
        ++i;
    }
    return total;
}

int CameraImpulses::ActiveCount() { return g.count; }

void CameraImpulses::Clear() {
    g.count = 0;
    g.serial = 0;
}

}  // namespace engine
