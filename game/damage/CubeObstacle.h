#pragma once
// A heavy cube that, while it moves, knocks the opponent's fighter away; the player's fighter
// it leaves alone.
#include "damage/Obstacle.h"

class CubeObstacle : public Obstacle {
    ENGINE_COMPONENT(CubeObstacle)
public:
    static constexpr float kMinSpeed = 1;
    static constexpr float kPush = 25;

    CubeObstacle() { m_ObstacleType = eObstaceType::Cube; }

protected:
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
};
