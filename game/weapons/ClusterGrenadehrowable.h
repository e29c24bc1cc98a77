#pragma once
// The cluster grenade: when its fuse runs out it blasts nobody itself but scatters five bomblets
// that are blown outward and hurt whoever they touch (or blast the nearest body part when they
// land on the arena).
#include <vector>

#include "weapons/ExplosiveDurationThrowable.h"

class TinyGrenade;

class ClusterGrenadehrowable : public ExplosiveDurationThrowable {
    ENGINE_COMPONENT(ClusterGrenadehrowable)
public:
    static constexpr int kBombletCount = 5;
    // Bomblets appear within this distance of the grenade in Y and in Z.
    static constexpr float kScatterOffset = 1;
    static constexpr float kScatterImpulse = 5;
    static constexpr float kScatterRadius = 2;

    float FuseDuration() const override;
    void Explode() override;
    void Scatter();
    const std::vector<TinyGrenade*>& Grenades() const { return m_Grenades; }

protected:
    std::vector<TinyGrenade*> m_Grenades;
};
