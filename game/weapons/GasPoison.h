#pragma once
// The poison flask's gas cloud: poisons the fighters standing in it for m_DisableTime, first just
// after one tick interval, then goes back to its pool.
#include "weapons/DamageArea.h"

class GasPoison : public DamageArea {
    ENGINE_COMPONENT(GasPoison)
public:
    void OnEnable() override;
    void returnToQueue() override;
    void Reflect(engine::Reflector& r) override;

protected:
    eWeaponType TickWeapon() const override { return eWeaponType::PosionFlask; }

    float m_DisableTime = 5;
};
