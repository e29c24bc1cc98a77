#pragma once
// Swings its object for ever 20 degrees either side of its starting rotation about X, with a
// period of 2 pi seconds. It has no contact logic: its colliders push through the physics.
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class Pendulum : public engine::Component {
    ENGINE_COMPONENT(Pendulum)
public:
    static constexpr float kSwing = 20;
    static constexpr float kPhase = 2;

    float StartTime = 0;

    // i_Rotation turned by i_Angle degrees about X in Euler terms (x wraps above 100 and below -180).
    static engine::Quat Swing(const engine::Quat& i_Rotation, float i_Angle);
    // Blend weight from m_Start to m_End at time t.
    static float Weight(float i_Time);

    const engine::Quat& Start() const { return m_Start; }
    const engine::Quat& End() const { return m_End; }

    void Reflect(engine::Reflector& r) override;

protected:
    void Update() override;

private:
    engine::Quat m_Start{1, 0, 0, 0};
    engine::Quat m_End{1, 0, 0, 0};
    bool m_Initialised = false;
};
