/*
 * Fills in the hooks of AnimalStickable: each interval runs the shared BiteCycle, and the release
 * undoes the hold on the victim.
 */
#include "weapons/ChickenStickable.h"

#include "framework/GameConfig.h"
#include "weapons/AnimalHold.h"
#include "weapons/WeaponParameter.h"

ENGINE_REGISTER_COMPONENT(ChickenStickable)

const AnimalHitData& ChickenStickable::m_AnimalData() const {
    return CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters.ChickenData;
}

void ChickenStickable::CauseDamage() { BiteCycle(); }

// PushForce is left out here, unlike in Release, so the peck's speed is just the length of
// m_PushDirection.
void ChickenStickable::Bite() { AnimalHold::Push(m_DummyPart, m_PushDirection, m_WeaponParameter().Damage, false); }

ePoolType ChickenStickable::BloodBurst() const { return ePoolType::BloodExplosion_03; }

void ChickenStickable::FreeVictim() { AnimalHold::Free(m_DummyPart); }

float ChickenStickable::ReleaseDamage() const { return m_WeaponParameter().Damage * 0.5f; }
