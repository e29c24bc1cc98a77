#pragma once
// A stuck chicken: pecks with a small shove, holds its victim down, lets go with half the damage.
#include "weapons/AnimalStickable.h"

class ChickenStickable : public AnimalStickable {
    ENGINE_COMPONENT(ChickenStickable)
public:
    const AnimalHitData& m_AnimalData() const override;
    void CauseDamage() override;

protected:
    void Bite() override;
    ePoolType BloodBurst() const override;
    void FreeVictim() override;
    float ReleaseDamage() const override;
};
