#pragma once
// Blunt weapons: strike the opponent's part they hit, bounce around the arena otherwise (with an
// extra kick off ground and obstacles) and give up 2.5 s after their first bounce.
#include <vector>

#include "weapons/Throwables.h"

class TinyGrenade;
struct RandomRangeValue;

class HitterThrowable : public Throwables {
    ENGINE_COMPONENT(HitterThrowable)
public:
    static constexpr float kUnpin = 10;
    static constexpr float kBounceFallback = 2.5f;
    // A weapon that never touches anything would never start the bounce timer; it ends the
    // turn this long after the throw instead.
    static constexpr float kFlightFallback = 6.0f;
    static constexpr float kReflectImpulse = 5;

    void Reset(Character* i_Thrower) override;

    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    void Update() override;
    virtual void Action(const engine::Collision& i_Collision);

    // An extra kick along i_Direction mirrored about i_Normal.
    void Reflect(const engine::Vec3& i_Direction, const engine::Vec3& i_Normal);
    using Throwables::Reflect;

    int BounceCount() const { return m_BounceCount; }
    // Direction of a fragment off a surface of normal i_Normal: on a floor or ceiling a random
    // sideways fan, on a wall the spread value as its elevation.
    static engine::Vec3 RandomSpread(const engine::Vec3& i_Normal, float i_Spread);

protected:
    // The opponent branch shared by every blunt weapon.
    void StrikeOpponent(const engine::Collision& i_Collision);
    // The bursting weapons' shared steps.
    static bool IsBurstTag(const engine::SceneObject& i_Object);
    // Fragments from i_Pool just off the contact, flung apart along the spread.
    void ScatterFragments(std::vector<TinyGrenade*>& io_Grenades, ePoolType i_Pool, int i_Count,
                          const std::vector<float>& i_Spread, const RandomRangeValue& i_Speed,
                          const engine::Collision& i_Collision);
    // A whole-body push of the AI's fighter struck directly; returns the part struck, if any.
    DismemberedBodyPart* DirectDamage(const engine::Collision& i_Collision);
    // Bursting weapons that never touch anything burst unseen and give the turn back after this.
    void BurstBound();

    // Counts flight time for the never-touching bound; true when it has run out.
    bool FlightBoundReached();

    int m_BounceCount = 0;
    float m_Timeer = 0;
    float m_FlightTimer = 0;
};
