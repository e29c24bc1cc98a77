#pragma once
// A CPU particle effect drawn as camera-facing quads (blood, explosions, smoke, sparks).
// Template form (every key optional; the defaults are below):
//   { "type": "ParticleSystem", "material": "Particle",
//     "main": { "duration": 1, "looping": false, "startLifetime": [0.4, 0.8], "startSpeed": [2, 4],
//               "startSize": [0.05, 0.1], "startColor": "#aa0000", "startColor2": "#ff2020",
//               "gravityModifier": 1, "simulationSpace": "World", "stopAction": "Disable" },
//     "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": [20, 30] } ] },
//     "shape": { "shape": "Hemisphere", "radius": 0.1 },
//     "colorOverLifetime": { "enabled": true, "keys": [ { "time": 0, "color": [1, 1, 1, 1] },
//                                                      { "time": 1, "color": [1, 1, 1, 0] } ] },
//     "sizeOverLifetime": { "enabled": true, "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0 } ] } }
// Ranges are [min, max]; a start colour is picked between startColor and startColor2. The shapes
// emit along their local +Z (the cone opens around it, the hemisphere bulges towards it).
// Random draws come from the effect's own stream, seeded from the game's random stream when
// the effect starts (or from randomSeed), so a run replays exactly.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DynamicVertex.h"
#include "engine/render/Renderable.h"

namespace engine {

class ParticleSystem : public Renderable {
    ENGINE_COMPONENT(ParticleSystem)
public:
    enum class ShapeType { Sphere, Hemisphere, Cone };
    enum class SimulationSpace { Local, World };
    // What happens once the effect has stopped and its last particle has died.
    enum class StopAction { None, Disable, Destroy, Callback };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct Burst {
        float time = 0;
        Vec2 count{30, 30};
        int cycles = 1;  // 0 repeats for as long as the effect emits
        float interval = 0.01f;
        void Reflect(Reflector& r);
    };
    struct ColorKey {
        float time = 0;
        Color color;
        void Reflect(Reflector& r);
    };
    struct SizeKey {
        float time = 0;
        float value = 1;
        void Reflect(Reflector& r);
    };

    struct MainModule {
        float duration = 5;
        bool looping = true;
        bool playOnAwake = true;  // plays whenever the object is enabled
        float startDelay = 0;
        Vec2 startLifetime{5, 5};
        Vec2 startSpeed{5, 5};
        Vec2 startSize{1, 1};
        Vec3 startSizeAxes{1, 1, 1};  // per-axis factor on the start size (x and y are drawn)
        Vec2 startRotation{0, 0};     // degrees
        Color startColor = Color::White();
        Color startColor2 = Color::White();
        float gravityModifier = 0;  // times the physics gravity
        float drag = 0;  // fraction of speed lost per second, roughly
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
        StopAction stopAction = StopAction::None;
        bool useAutoRandomSeed = true;
        uint32_t randomSeed = 0;
        void Reflect(Reflector& r);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<Burst> bursts;
        void Reflect(Reflector& r);
    };
    struct ShapeModule {
        bool enabled = true;
        ShapeType shape = ShapeType::Cone;
        float radius = 1;
        float angle = 25;            // cone half-angle, degrees
        float radiusThickness = 1;   // 0 emits from the surface (rim), 1 from the whole volume (disc)
        Vec3 position{0};
        Vec3 rotation{0};            // Euler degrees
        void Reflect(Reflector& r);
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        std::vector<ColorKey> keys;
        Color Evaluate(float i_Fraction) const;
        void Reflect(Reflector& r);
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        std::vector<SizeKey> keys;
        float Evaluate(float i_Fraction) const;
        void Reflect(Reflector& r);
    };

    struct Particle {
        Vec3 position{0};  // world or local space, as the simulation space says
        Vec3 velocity{0};
        Color startColor;
        Vec2 startSize{1};
        float rotation = 0;  // degrees
        float age = 0;
        float lifetime = 1;
    };

    Kind GetKind() const override { return Kind::Particles; }
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    MainModule& Main() { return m_Main; }
    EmissionModule& Emission() { return m_Emission; }
    ShapeModule& Shape() { return m_Shape; }
    ColorOverLifetimeModule& ColorOverLifetime() { return m_ColorOverLifetime; }
    SizeOverLifetimeModule& SizeOverLifetime() { return m_SizeOverLifetime; }
    const MainModule& Main() const { return m_Main; }

    // Starts a stopped effect from time 0, resumes a paused one, restarts emission of one that is stopping.
    void Play(bool i_WithChildren = true);
    void Stop(bool i_WithChildren = true, StopBehavior i_Behavior = StopBehavior::StopEmitting);
    void Pause(bool i_WithChildren = true);
    void Clear(bool i_WithChildren = true);
    // Advances by i_Seconds at once (from time 0 when i_Restart), then leaves the effect paused:
    // for effects that follow a clock of their own, such as the physics step.
    void Simulate(float i_Seconds, bool i_WithChildren = true, bool i_Restart = true);
    // Emits particles now, whatever the emission settings.
    void Emit(int i_Count);

    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }
    bool IsStopped() const { return m_State == State::Stopped; }
    bool IsEmitting() const { return m_Emitting && m_State != State::Stopped; }
    // Emitting or still showing particles.
    bool IsAlive(bool i_WithChildren = true) const;
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& Particles() const { return m_Particles; }
    float PlaybackTime() const { return m_Time; }  // seconds into the current cycle
    float Duration() const { return m_Main.duration; }

    // Sets both start colours (a single colour instead of a range).
    void SetStartColor(const Color& i_Color);
    // Called when the stop action is Callback.
    void SetStoppedCallback(std::function<void()> i_Callback) { m_StoppedCallback = std::move(i_Callback); }

    // Appends one quad per live particle, facing i_View; blended effects are sorted far to near.
    void BuildBillboards(const ViewPoint& i_View, std::vector<DynamicVertex>& o_Vertices,
                         std::vector<uint32_t>& o_Indices) const;

protected:
    const char* DefaultMaterialName() const override { return "Particle"; }

private:
    enum class State { Stopped, Playing, Paused };

    template <class F>
    void ForEach(bool i_WithChildren, F&& i_Fn);
    void PlaySelf();
    void StopSelf(StopBehavior i_Behavior, bool i_RunStopAction);
    void Restart();
    void Advance(float i_Seconds);
    void EmitBursts(float i_From, float i_To);
    void EmitOne(const Mat4& i_ShapeToWorld, const Quat& i_ShapeRotation, const Quat& i_WorldRotation);
    void Finish(bool i_RunStopAction);
    float Random01();
    float RandomRange(const Vec2& i_Range) { return i_Range.x + (i_Range.y - i_Range.x) * Random01(); }

    MainModule m_Main;
    EmissionModule m_Emission;
    ShapeModule m_Shape;
    ColorOverLifetimeModule m_ColorOverLifetime;
    SizeOverLifetimeModule m_SizeOverLifetime;

    std::vector<Particle> m_Particles;
    State m_State = State::Stopped;
    bool m_Emitting = false;
    float m_Time = 0;        // within the current cycle of duration
    float m_DelayLeft = 0;
    float m_RateCarry = 0;   // fraction of a particle owed by the emission rate
    uint64_t m_Rng = 0;
    std::function<void()> m_StoppedCallback;
    mutable std::vector<ParticleSystem*> m_Family;  // reused by the with-children calls
    mutable std::vector<std::pair<float, uint32_t>> m_SortScratch;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ParticleSystem::ShapeType, Sphere, Hemisphere, Cone)
ENGINE_ENUM_NAMES(engine::ParticleSystem::SimulationSpace, Local, World)
ENGINE_ENUM_NAMES(engine::ParticleSystem::StopAction, None, Disable, Destroy, Callback)
