#pragma once
// A glass pane that shatters when a thrown weapon hits it; the weapon flies on. Fighters do not
// break it.
#include "damage/Obstacle.h"

class GlassWallObstacle : public Obstacle {
    ENGINE_COMPONENT(GlassWallObstacle)
public:
    void Explode(float i_Force, const engine::Vec3& i_HitPoint) override;

protected:
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    void OnTriggerEnter(engine::Collider& i_Other) override;
    void Shatter();
};
