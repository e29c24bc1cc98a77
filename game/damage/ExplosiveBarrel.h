#pragma once
// A barrel that blows up when a fighter's body touches it, throwing that fighter upward.
// Weapons do not set it off.
#include "damage/Obstacle.h"

class ExplosiveBarrel : public Obstacle {
    ENGINE_COMPONENT(ExplosiveBarrel)
public:
    static constexpr float kFractureForce = 30;
    static constexpr float kContactLift = 30;
    static constexpr float kExplodeLift = 60;
    static constexpr float kExplodeRadius = 1.2f;
    static constexpr int kBodyPartMask = 512;

    ExplosiveBarrel() { m_ObstacleType = eObstaceType::ExplosiveBarrel; }
    void Explode(float i_Force, const engine::Vec3& i_HitPoint) override;
    void PlayVFX(const engine::Vec3& i_Point) override;
    void PlayEffect() override;

protected:
    void OnCollisionEnter(const engine::Collision& i_Collision) override;

private:
    void Break();
    void Disarm();
};
