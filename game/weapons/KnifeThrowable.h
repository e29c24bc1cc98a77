#pragma once
// The second knife behaviour: a hit on the opponent, the ground or an obstacle leaves a pooled
// stuck copy behind and returns the thrown knife to its pool at once.
#include "weapons/Throwables.h"

class KnifeThrowable : public Throwables {
    ENGINE_COMPONENT(KnifeThrowable)
public:
    static constexpr float kUnpin = 5;
    // A knife that touches none of the three ends the turn after this much game time anyway, so a
    // throw that only meets its thrower or another weapon cannot stall the duel.
    static constexpr float kFallbackTime = 3.0f;

    void Reset(Character* i_Thrower) override;
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    void Update() override;

    void StickKnife(const engine::Vec3& i_Point, const engine::Vec3& i_Direction, engine::SceneObject* i_Parent);
    void SpawnBloodDrip(const engine::Vec3& i_Point, const engine::Vec3& i_Normal, engine::SceneObject* i_Parent);

private:
    void Finish();
    float m_Timer = 0;
};
