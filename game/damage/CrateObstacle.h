#pragma once
// A crate that bursts into pieces when it moves into a fighter or is struck hard by one, and
// knocks that fighter limp.
#include "damage/Obstacle.h"

class CrateObstacle : public Obstacle {
    ENGINE_COMPONENT(CrateObstacle)
public:
    static constexpr float kMinSpeed = 1;
    static constexpr float kMinImpulse = 3;
    static constexpr float kFractureForce = 10;

    CrateObstacle() { m_ObstacleType = eObstaceType::Crate; }
    void Explode(float i_Force, const engine::Vec3& i_HitPoint) override;

protected:
    void OnCollisionEnter(const engine::Collision& i_Collision) override;

private:
    void Break(const engine::Vec3& i_HitPoint);
};
