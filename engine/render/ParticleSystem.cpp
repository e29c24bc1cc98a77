/*
 * Runs particle effects on the CPU and turns the live particles into camera-facing quads. Time
 * enters through Update or Simulate and goes to Advance, which moves the particles, emits new ones
 * through EmitOne and calls Finish once nothing is emitting, alive or delayed. Play, Stop, Pause
 * and Emit mostly change m_State and m_Emitting, which are separate: an effect can be Playing
 * while it no longer emits and its last particles die. Random draws during a run share m_Rng, so
 * adding, dropping or reordering a draw changes what a fixed seed produces.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem)

namespace {
// Simulate cuts its time into slices of at most this length; Update passes the frame's delta to
// Advance whole.
constexpr float kMaxSimulateStep = 1.0f / 30.0f;

// The SplitMix64 mixer: turns neighbouring seeds such as 1 and 2 into very different starting
// states.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Color TintColor(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Needs keys in ascending time order. Times outside the keys clamp to the first or last one. With
// keys 0 -> 1 and 1 -> 0, t = 0.25 gives f = 0.25 and the value 0.75.
template <class Key, class Value, class Get>
Value EvaluateKeys(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    // Two keys at the same time make a hard step: with A and B both at 0.5, t = 0.5 ends on A,
    // while anything later blends from B.
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            if constexpr (std::is_same_v<Value, Color>) return Lerp(get(keys[i - 1]), get(keys[i]), f);
            else return math::LerpUnclamped(get(keys[i - 1]), get(keys[i]), f);
        }
    return get(keys.back());
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // Stable, so keys with equal times stay in the order they were listed, which decides the
    // direction of a hard step in EvaluateKeys.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
}  // namespace

void ParticleSystem::Burst::Reflect(Reflector& r) { r("time", time)("count", count)("cycles", cycles)("interval", interval); }
void ParticleSystem::ColorKey::Reflect(Reflector& r) { r("time", time)("color", color); }
void ParticleSystem::SizeKey::Reflect(Reflector& r) { r("time", time)("value", value); }

void ParticleSystem::MainModule::Reflect(Reflector& r) {
    r("duration", duration)("looping", looping)("playOnAwake", playOnAwake)("startDelay", startDelay);
    r("startLifetime", startLifetime)("startSpeed", startSpeed)("startSize", startSize)("startSizeAxes", startSizeAxes);
    r("startRotation", startRotation)("startColor", startColor)("startColor2", startColor2);
    r("gravityModifier", gravityModifier)("drag", drag)("simulationSpace", simulationSpace);
    r("useUnscaledTime", useUnscaledTime)("maxParticles", maxParticles)("stopAction", stopAction);
    r("useAutoRandomSeed", useAutoRandomSeed)("randomSeed", randomSeed);
    // Data that names only startColor means one colour. Without this, startColor2 would keep its
    // earlier value, white by default, and particles would be tinted between the two.
    if (r.IsReading() && r.Node().contains("startColor") && !r.Node().contains("startColor2")) startColor2 = startColor;
}
void ParticleSystem::EmissionModule::Reflect(Reflector& r) { r("enabled", enabled)("rateOverTime", rateOverTime)("bursts", bursts); }
void ParticleSystem::ShapeModule::Reflect(Reflector& r) {
    r("enabled", enabled)("shape", shape)("radius", radius)("angle", angle)("radiusThickness", radiusThickness);
    r("position", position)("rotation", rotation);
}
void ParticleSystem::ColorOverLifetimeModule::Reflect(Reflector& r) {
    r("enabled", enabled)("keys", keys);
    // Evaluate relies on this order. Keys filled in through ColorOverLifetime() don't pass here,
    // so that code must add them in time order.
    SortKeys(keys);
}
void ParticleSystem::SizeOverLifetimeModule::Reflect(Reflector& r) {
    r("enabled", enabled)("keys", keys);
    SortKeys(keys);
}

Color ParticleSystem::ColorOverLifetimeModule::Evaluate(float t) const {
    // White is the neutral factor for TintColor, so an enabled module without keys leaves the
    // start colour as it is.
    return EvaluateKeys(keys, t, Color::White(), [](const ColorKey& k) { return k.color; });
}
float ParticleSystem::SizeOverLifetimeModule::Evaluate(float t) const {
    return EvaluateKeys(keys, t, 1.0f, [](const SizeKey& k) { return k.value; });
}

void ParticleSystem::Reflect(Reflector& r) {
    Renderable::Reflect(r);
    r("main", m_Main)("emission", m_Emission)("shape", m_Shape)("colorOverLifetime", m_ColorOverLifetime);
    r("sizeOverLifetime", m_SizeOverLifetime);
}

// Reserves up to the particle cap so that neither emission nor sorting reallocates during play,
// unless maxParticles is raised later. A negative cap counts as 0.
void ParticleSystem::Awake() {
    const size_t cap = static_cast<size_t>(std::max(0, m_Main.maxParticles));
    m_Particles.reserve(cap);
    m_SortScratch.reserve(cap);
}

void ParticleSystem::OnEnable() {
    if (m_Main.playOnAwake) PlaySelf();
}

// Clears at once and skips the stop action: being disabled from outside must not trigger a Destroy
// or Callback meant for an effect that ended.
void ParticleSystem::OnDisable() { StopSelf(StopBehavior::StopEmittingAndClear, false); }

void ParticleSystem::Update() {
    if (m_State != State::Playing) return;
    Advance(m_Main.useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
}

template <class F>
void ParticleSystem::ForEach(bool i_WithChildren, F&& i_Fn) {
    if (!i_WithChildren) {
        i_Fn(*this);
        return;
    }
    m_Family.clear();
    GetSceneObject().GetComponentsInChildren(m_Family, true);
    // Calls may run stop actions that disable objects; the list is taken first.
    for (size_t i = 0; i < m_Family.size(); ++i) i_Fn(*m_Family[i]);
}

void ParticleSystem::Play(bool i_WithChildren) {
    ForEach(i_WithChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool i_WithChildren, StopBehavior i_Behavior) {
    ForEach(i_WithChildren, [&](ParticleSystem& p) { p.StopSelf(i_Behavior, true); });
}

void ParticleSystem::Pause(bool i_WithChildren) {
    ForEach(i_WithChildren, [](ParticleSystem& p) {
        // A stopped effect must stay Stopped; marked Paused, it would be resumed by PlaySelf
        // without the Restart it needs.
        if (p.m_State == State::Playing) p.m_State = State::Paused;
    });
}

void ParticleSystem::Clear(bool i_WithChildren) {
    // State and emission carry on. An effect that was only waiting for its last particles finishes
    // on its next Advance.
    ForEach(i_WithChildren, [](ParticleSystem& p) { p.m_Particles.clear(); });
}

void ParticleSystem::Simulate(float i_Seconds, bool i_WithChildren, bool i_Restart) {
    ForEach(i_WithChildren, [&](ParticleSystem& p) {
        if (i_Restart || p.m_State == State::Stopped) p.Restart();
        p.m_State = State::Playing;
        // For 0.05 s this runs one slice of 1/30 s and one of about 0.0167 s. It ends early if
        // Finish stops the effect on the way.
        for (float left = i_Seconds; left > 0 && p.m_State != State::Stopped;) {
            const float step = std::min(left, kMaxSimulateStep);
            p.Advance(step);
            left -= step;
        }
        // An effect that finished during the loop stays Stopped; the others wait in Paused, where
        // Update leaves them alone.
        if (p.m_State != State::Stopped) p.m_State = State::Paused;
    });
}

// Adds to a playing or paused effect without touching its timing; a stopped one is restarted
// first, which also reseeds its random stream. The maxParticles cap still holds.
void ParticleSystem::Emit(int i_Count) {
    if (m_State == State::Stopped) {
        Restart();
        m_Emitting = false;  // only these particles: the effect stops when they are gone
    }
    const Quat worldRotation = GetTransform().Rotation();
    const Quat shapeRotation = math::Euler(m_Shape.rotation);
    const Mat4 shapeToWorld = GetTransform().LocalToWorld() * math::TRS(m_Shape.position, shapeRotation, Vec3(1));
    for (int i = 0; i < i_Count; ++i) EmitOne(shapeToWorld, shapeRotation, worldRotation);
}

bool ParticleSystem::IsAlive(bool i_WithChildren) const {
    auto alive = [](const ParticleSystem& p) {
        return p.m_State != State::Stopped && (p.m_Emitting || !p.m_Particles.empty());
    };
    if (!i_WithChildren) return alive(*this);
    m_Family.clear();
    GetSceneObject().GetComponentsInChildren(m_Family, true);
    for (const ParticleSystem* p : m_Family)
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::SetStartColor(const Color& i_Color) {
    m_Main.startColor = i_Color;
    m_Main.startColor2 = i_Color;
}

void ParticleSystem::PlaySelf() {
    switch (m_State) {
        case State::Paused:
            // Time, delay and m_Emitting stay as they were, so the effect goes on exactly where it
            // was paused.
            m_State = State::Playing;
            break;
        case State::Stopped:
            Restart();
            break;
        case State::Playing:
            // The effect is dying out: emission starts over, delay included, but the living
            // particles stay and the random stream runs on, unlike in Restart. If it is still
            // emitting, Play changes nothing.
            if (!m_Emitting) {
                m_Emitting = true;
                m_Time = 0;
                m_DelayLeft = m_Main.startDelay;
                m_RateCarry = 0;
            }
            break;
    }
}

// With particles left, this only ends emission, and Advance calls Finish after the last one dies.
// With none left, the effect finishes here.
void ParticleSystem::StopSelf(StopBehavior i_Behavior, bool i_RunStopAction) {
    if (m_State == State::Stopped) return;
    m_Emitting = false;
    if (i_Behavior == StopBehavior::StopEmittingAndClear) m_Particles.clear();
    if (m_Particles.empty()) Finish(i_RunStopAction);
}

void ParticleSystem::Restart() {
    const uint64_t seed = m_Main.useAutoRandomSeed ? engine::Random::NextU64() : m_Main.randomSeed;
    // The low bit is forced on because a xorshift state of 0 would stay 0 and give the same number
    // for ever.
    m_Rng = Mix(seed) | 1;
    m_Particles.clear();
    m_Time = 0;
    m_DelayLeft = m_Main.startDelay;
    m_RateCarry = 0;
    m_Emitting = true;
    m_State = State::Playing;
}

float ParticleSystem::Random01() {
    // xorshift64*: the top 24 bits give a float in [0, 1].
    m_Rng ^= m_Rng >> 12;
    m_Rng ^= m_Rng << 25;
    m_Rng ^= m_Rng >> 27;
    const uint64_t r = m_Rng * 0x2545F4914F6CDD1Dull;
    // The shift leaves 24 bits, which a float holds exactly. Dividing by the largest such value,
    // 16777215, makes 1 itself reachable, so RandomRange can return both ends of its range.
    return static_cast<float>(r >> 40) / static_cast<float>((1u << 24) - 1);
}

// Existing particles move before new ones are emitted, so a new particle is first drawn at its
// birth position with age 0. A zero step changes nothing and can't finish the effect.
void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    const Quat worldRotation = GetTransform().Rotation();

    Vec3 gravity = Physics::Gravity() * m_Main.gravityModifier;
    // Local particles store velocity in the object's axes, so world gravity is turned into those
    // axes to keep pulling the same way when the object is rotated.
    if (m_Main.simulationSpace == SimulationSpace::Local) gravity = glm::inverse(worldRotation) * gravity;
    // Dividing keeps the factor above 0 however long the step is; 1 - drag * dt would reverse the
    // motion once drag * dt passed 1. Drag 2 over 0.1 s keeps 1 / 1.2, about 0.83 of the speed.
    const float keep = m_Main.drag > 0 ? 1.0f / (1.0f + m_Main.drag * dt) : 1.0f;
    for (size_t i = 0; i < m_Particles.size();) {
        Particle& p = m_Particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put because that particle has not been
            // updated yet. Removal is cheap but the order of m_Particles is not preserved.
            p = m_Particles.back();
            m_Particles.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }

    float emitTime = dt;
    // The delay uses up the front of the step: 0.02 s of delay in a 0.05 s step leaves 0.03 s for
    // emission.
    if (m_DelayLeft > 0) {
        const float used = std::min(m_DelayLeft, emitTime);
        m_DelayLeft -= used;
        emitTime -= used;
    }
    if (m_Emitting && emitTime > 0) {
        const Quat shapeRotation = math::Euler(m_Shape.rotation);
        const Mat4 shapeToWorld = GetTransform().LocalToWorld() * math::TRS(m_Shape.position, shapeRotation, Vec3(1));
        // A minimum length, so that a duration of 0 can't produce cycles that use up no time.
        const float duration = std::max(m_Main.duration, 1e-3f);
        // Splits the step at cycle ends so each cycle gets its own bursts: at 0.9 of a 1 s loop,
        // 0.25 s becomes 0.9 to 1 and then 0 to 0.15. The guard bounds the work for tiny
        // durations; time left after 1000 passes is dropped.
        for (int guard = 0; emitTime > 0 && m_Emitting && guard < 1000; ++guard) {
            const float step = std::min(emitTime, duration - m_Time);
            if (m_Emission.enabled) {
                m_RateCarry += m_Emission.rateOverTime * step;
                // Only whole particles are emitted and the fraction is carried over: at rate 10,
                // steps of 0.25 s give 2.5, so 2 are emitted, then 0.5 + 2.5 gives 3.
                const int count = static_cast<int>(m_RateCarry);
                m_RateCarry -= static_cast<float>(count);
                for (int k = 0; k < count; ++k) EmitOne(shapeToWorld, shapeRotation, worldRotation);
                EmitBursts(m_Time, m_Time + step);
            }
            m_Time += step;
            emitTime -= step;
            // The small tolerance catches sums of steps that rounding leaves just short of the
            // duration.
            if (m_Time >= duration - 1e-6f) {
                if (m_Main.looping) {
                    m_Time = 0;
                } else {
                    m_Time = duration;
                    m_Emitting = false;
                }
            }
        }
    }
    // Comes last because the stop action may disable or destroy the object. The delay test matters
    // after Emit on a stopped effect, where startDelay still has to run out.
    if (!m_Emitting && m_Particles.empty() && m_DelayLeft <= 0) Finish(true);
}

// Fires the bursts in the half-open window [i_From, i_To), so a burst on the border between two
// steps goes off once, in the later one.
void ParticleSystem::EmitBursts(float i_From, float i_To) {
    if (m_Emission.bursts.empty()) return;
    const Quat worldRotation = GetTransform().Rotation();
    const Quat shapeRotation = math::Euler(m_Shape.rotation);
    const Mat4 shapeToWorld = GetTransform().LocalToWorld() * math::TRS(m_Shape.position, shapeRotation, Vec3(1));
    for (const Burst& b : m_Emission.bursts) {
        const float interval = std::max(b.interval, 1e-4f);
        // Repeats k fire at time + k * interval; visit those that may fall inside [from, to).
        const double first = std::max(0.0, std::ceil(static_cast<double>(i_From - b.time) / interval) - 1);
        // One extra repeat on each side allows for rounding, and the test in the loop decides.
        // With time 0, interval 0.1 and window 0.25 to 0.45, k runs from 2 to 5 and only 0.3 and
        // 0.4 fire.
        double last = std::ceil(static_cast<double>(i_To - b.time) / interval) + 1;
        if (b.cycles > 0) last = std::min(last, static_cast<double>(b.cycles));
        for (double k = first; k < last; ++k) {
            const float at = b.time + static_cast<float>(k) * interval;
            if (at < i_From || at >= i_To) continue;
            // Drawn anew for each repeat. Rounding gives the two end counts about half the chance
            // of those between: for [20, 30], 20 needs a draw below 20.5.
            const int count = static_cast<int>(std::lround(RandomRange(b.count)));
            for (int n = 0; n < count; ++n) EmitOne(shapeToWorld, shapeRotation, worldRotation);
        }
    }
}

void ParticleSystem::EmitOne(const Mat4& i_ShapeToWorld, const Quat& i_ShapeRotation, const Quat& i_WorldRotation) {
    // At the cap the new particle is dropped, not an old one, and no random numbers are used up.
    if (static_cast<int>(m_Particles.size()) >= m_Main.maxParticles) return;
    Vec3 pos(0), dir(0, 0, 1);
    if (m_Shape.enabled) {
        const float thickness = math::Clamp01(m_Shape.radiusThickness);
        switch (m_Shape.shape) {
            case ShapeType::Sphere:
            case ShapeType::Hemisphere: {
                // An even z with an even angle around the axis spreads directions evenly over the
                // sphere; two even angles would crowd them at the poles.
                const float z = Random01() * 2 - 1;
                const float phi = Random01() * 2 * math::kPi;
                const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
                dir = {ring * std::cos(phi), ring * std::sin(phi), z};
                if (m_Shape.shape == ShapeType::Hemisphere) dir.z = std::fabs(dir.z);
                // The cube root fills the volume evenly: at thickness 1, a draw of 0.125 lands at
                // half the radius, and the inner half-radius ball holds an eighth of the volume.
                // Thickness 0 gives the full radius.
                const float r = m_Shape.radius * (1 - thickness + thickness * std::cbrt(Random01()));
                pos = dir * r;
                break;
            }
            case ShapeType::Cone: {
                const float phi = Random01() * 2 * math::kPi;
                // The square root does the same for a disc: at thickness 1, a draw of 0.25 gives
                // half the radius.
                const float spread = 1 - thickness + thickness * std::sqrt(Random01());  // fraction of the radius
                // The lean grows with the distance from the axis: with a 25 degree angle, the
                // centre shoots straight ahead, half way out leans 12.5 and the rim 25.
                const float tilt = m_Shape.angle * math::kDeg2Rad * spread;
                pos = Vec3(std::cos(phi), std::sin(phi), 0) * (m_Shape.radius * spread);
                dir = {std::cos(phi) * std::sin(tilt), std::sin(phi) * std::sin(tilt), std::cos(tilt)};
                break;
            }
        }
    }
    Particle p;
    // World particles are placed once and no longer follow the object. The direction is only
    // rotated, so the object's scale moves the birth position but not the speed. Local ones get
    // the object's transform when drawn.
    if (m_Main.simulationSpace == SimulationSpace::World) {
        p.position = Vec3(i_ShapeToWorld * Vec4(pos, 1));
        dir = i_WorldRotation * (i_ShapeRotation * dir);
    } else {
        p.position = m_Shape.position + i_ShapeRotation * pos;
        dir = i_ShapeRotation * dir;
    }
    p.velocity = dir * RandomRange(m_Main.startSpeed);
    // Above 0 because BuildBillboards divides age by lifetime.
    p.lifetime = std::max(RandomRange(m_Main.startLifetime), 1e-4f);
    const float size = RandomRange(m_Main.startSize);
    p.startSize = Vec2(m_Main.startSizeAxes.x, m_Main.startSizeAxes.y) * size;
    p.rotation = RandomRange(m_Main.startRotation);
    // One draw blends all channels together, so the result lies on the line between the two
    // colours.
    p.startColor = Lerp(m_Main.startColor, m_Main.startColor2, Random01());
    m_Particles.push_back(p);
}

void ParticleSystem::Finish(bool i_RunStopAction) {
    // Set before the action runs, so a stop caused by the action returns early in StopSelf, and a
    // callback that calls Play finds a stopped effect and restarts it.
    m_State = State::Stopped;
    m_Emitting = false;
    if (!i_RunStopAction) return;
    switch (m_Main.stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            GetSceneObject().SetActive(false);
            break;
        case StopAction::Destroy:
            GetScene().Destroy(GetSceneObject());
            break;
        case StopAction::Callback:
            if (m_StoppedCallback) m_StoppedCallback();
            break;
    }
}

void ParticleSystem::BuildBillboards(const ViewPoint& i_View, std::vector<DynamicVertex>& o_Vertices,
                                     std::vector<uint32_t>& o_Indices) const {
    if (m_Particles.empty()) return;
    const bool local = m_Main.simulationSpace == SimulationSpace::Local;
    const Mat4 toWorld = local ? GetTransform().LocalToWorld() : Mat4(1);
    auto worldPos = [&](const Particle& p) { return local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position; };

    m_SortScratch.clear();
    for (uint32_t i = 0; i < m_Particles.size(); ++i) {
        // Distance along the view direction, not from the eye, so particles on a plane facing the
        // camera share one depth.
        const float depth = glm::dot(worldPos(m_Particles[i]) - i_View.position, i_View.forward);
        m_SortScratch.emplace_back(depth, i);
    }
    // Blending depends on drawing far quads first; other materials skip the cost and use the order
    // of m_Particles.
    if (GetDrawMaterial().GetBlend() == Material::Blend::Transparent)
        std::sort(m_SortScratch.begin(), m_SortScratch.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& [depth, index] : m_SortScratch) {
        const Particle& p = m_Particles[index];
        const float life = p.age / p.lifetime;
        const Vec2 size = p.startSize * (m_SizeOverLifetime.enabled ? m_SizeOverLifetime.Evaluate(life) : 1.0f);
        const Color color = m_ColorOverLifetime.enabled ? TintColor(p.startColor, m_ColorOverLifetime.Evaluate(life)) : p.startColor;
        const float a = p.rotation * math::kDeg2Rad;
        const float c = std::cos(a), s = std::sin(a);
        // Turns the view's right and up axes by the particle's rotation within the view plane,
        // then halves them because corners are measured from the centre. At 90 degrees right
        // becomes the view's up.
        const Vec3 right = (i_View.right * c + i_View.up * s) * (size.x * 0.5f);
        const Vec3 up = (i_View.up * c - i_View.right * s) * (size.y * 0.5f);
        const Vec3 center = worldPos(p);
        // The buffers may already hold other quads, so indices count from here: with 8 vertices
        // present, the two triangles are 8, 9, 10 and 8, 10, 11.
        const uint32_t base = static_cast<uint32_t>(o_Vertices.size());
        o_Vertices.push_back({center - right - up, {0, 0}, color});
        o_Vertices.push_back({center + right - up, {1, 0}, color});
        o_Vertices.push_back({center + right + up, {1, 1}, color});
        o_Vertices.push_back({center - right + up, {0, 1}, color});
        const uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        o_Indices.insert(o_Indices.end(), idx, idx + 6);
    }
}

}  // namespace engine
