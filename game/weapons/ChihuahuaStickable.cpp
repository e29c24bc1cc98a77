/*
 * Fills in the steps of a stuck animal's bite: CauseDamage runs the inherited BiteCycle, while the
 * overrides supply the config entry, the damage of a bite, the blood effect and the victim's
 * return to idle.
 */
#include "weapons/ChihuahuaStickable.h"

#include "framework/GameConfig.h"
#include "weapons/AnimalHold.h"
#include "weapons/WeaponParameter.h"

ENGINE_REGISTER_COMPONENT(ChihuahuaStickable)

const AnimalHitData& ChihuahuaStickable::m_AnimalData() const {
    return CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters.ChihuahuaData;
}

void ChihuahuaStickable::CauseDamage() { BiteCycle(); }

void ChihuahuaStickable::Bite() { AnimalHold::Health(m_DummyPart, m_WeaponParameter().Damage, false); }

ePoolType ChihuahuaStickable::BloodBurst() const { return ePoolType::BloodExplosion_03; }

void ChihuahuaStickable::FreeVictim() { AnimalHold::CrossFade(m_DummyPart, "Idle"); }

float ChihuahuaStickable::ReleaseDamage() const {
    // Damage 15.8 is cut to 15 and then halved as an integer, which gives 7.
    return static_cast<float>(static_cast<int>(m_WeaponParameter().Damage) / 2);
}
