#pragma once
// A stuck chihuahua: bites health away without knocking its victim over and lets go with half the
// damage, remainder dropped.
#include "weapons/AnimalStickable.h"

class ChihuahuaStickable : public AnimalStickable {
    ENGINE_COMPONENT(ChihuahuaStickable)
public:
    const AnimalHitData& m_AnimalData() const override;
    void CauseDamage() override;

protected:
    void Bite() override;
    ePoolType BloodBurst() const override;
    void FreeVictim() override;
    float ReleaseDamage() const override;
};
