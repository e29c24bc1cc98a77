#pragma once
// Explodes at its first accepted contact with the arena or a fighter: an effect, a camera shake
// and the shared area blast, then it goes back to its pool. Base of the RPG, the homing weapons
// and the fire and gas flasks; contacts with other weapons are only bounced off.
#include "weapons/Throwables.h"

class ExplosiveThrowable : public Throwables {
    ENGINE_COMPONENT(ExplosiveThrowable)
public:
    // An impact weapon that never touches anything (thrown off the arena, or a homing weapon
    // with nothing in sight) gives the turn back after this long in game time.
    static constexpr float kFlightBound = 6.0f;

    void Reset(Character* i_Thrower) override;

    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    virtual void Explode(const engine::Collision& i_Collision);
    void Update() override;

    ePoolType ExplosionVfx() const { return m_ExplosionVfx; }
    void Reflect(engine::Reflector& r) override;

protected:
    static bool IsImpactTag(const engine::SceneObject& i_Object);
    static bool IsBodyTag(const engine::SceneObject& i_Object);
    // Counts game time while thrown and unresolved; true once the flight bound has run out.
    bool FlightBoundReached();
    // Turns the flying weapon to point along its velocity, leaving its place and motion alone.
    void LookAlongVelocity();
    // What the weapon does when the flight bound runs out: it detonates where it is.
    virtual void OnFlightBound();

    ePoolType m_ExplosionVfx = ePoolType::Explosions;
    float m_FlightTimer = 0;
};
