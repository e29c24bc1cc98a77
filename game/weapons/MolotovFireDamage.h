#pragma once
// A burning patch left by the molotov: falls or flies until it touches the arena and then stays
// where it landed (fighters walking through it do not kick it about), burns the fighters standing
// in it for a random lifetime, then shrinks away over half a second and goes back to its pool.
#include "engine/tween/Tween.h"
#include "weapons/DamageArea.h"
#include "weapons/RandomRangeValue.h"

namespace engine {
class Rigidbody;
}

class MolotovFireDamage : public DamageArea {
    ENGINE_COMPONENT(MolotovFireDamage)
public:
    static constexpr float kShrinkTime = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void returnToQueue() override;
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    void Awake() override;
    void Reflect(engine::Reflector& r) override;

protected:
    eWeaponType TickWeapon() const override { return eWeaponType::Molotov; }

    engine::SceneObject* m_Parent = nullptr;
    engine::Rigidbody* m_Body = nullptr;
    RandomRangeValue m_DisableTime{4, 6};
    engine::Tween m_Shrink;
};
