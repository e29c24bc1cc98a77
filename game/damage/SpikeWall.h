#pragma once
// Spikes that hurt the first fighter body that touches them and pull it onto the wall.
#include "damage/Obstacle.h"

class SpikeWall : public Obstacle {
    ENGINE_COMPONENT(SpikeWall)
public:
    SpikeWall() { m_ObstacleType = eObstaceType::SpikeWall; }
    void Explode(float i_Force, const engine::Vec3& i_HitPoint) override;

protected:
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
};
