#pragma once
// A stuck shark: bites with a small shove and a trail of blood, holds its victim down, lets go
// with half the damage, remainder dropped.
#include "weapons/AnimalStickable.h"

class SharkStickable : public AnimalStickable {
    ENGINE_COMPONENT(SharkStickable)
public:
    const AnimalHitData& m_AnimalData() const override;
    void CauseDamage() override;
    void SetStickable(DismemberedBodyPart* i_Part, const engine::Vec3& i_Direction) override;

protected:
    void Bite() override;
    ePoolType BloodBurst() const override;
    void FreeVictim() override;
    float ReleaseDamage() const override;
};
