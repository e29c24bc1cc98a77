#pragma once
// Explodes when its fuse runs out, whatever it has touched meanwhile: until then it bounces and
// rolls freely. The fuse counts game time from the first frame after the throw, so the fuse is
// also the bound on the turn. Each weapon names its own fuse from the weapon section.
#include "weapons/Throwables.h"

class ExplosiveDurationThrowable : public Throwables {
    ENGINE_COMPONENT(ExplosiveDurationThrowable)
public:
    void Reset(Character* i_Thrower) override;

    void Update() override;
    virtual void Explode();

    // Seconds of game time from the throw to the explosion.
    virtual float FuseDuration() const;
    float ExplosionTimer() const { return m_ExplosionTimer; }
    ePoolType ExplosionVfx() const { return m_ExplosionVfx; }
    void Reflect(engine::Reflector& r) override;

protected:
    ePoolType m_ExplosionVfx = ePoolType::Explosions;
    float m_ExplosionTimer = 0;
};
