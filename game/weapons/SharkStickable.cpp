/*
 * Fills in the shark's share of a hold run by AnimalStickable: its data, bite, blood effects and
 * release. Biting and freeing are passed to AnimalHold with the held part.
 */
#include "weapons/SharkStickable.h"

#include "damage/DismemberedBodyPart.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameConfig.h"
#include "framework/PoolManager.h"
#include "weapons/AnimalHold.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(SharkStickable)

const AnimalHitData& SharkStickable::m_AnimalData() const {
    return CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters.SharkData;
}

void SharkStickable::CauseDamage() { BiteCycle(); }

void SharkStickable::SetStickable(DismemberedBodyPart* i_Part, const Vec3& i_Direction) {
    AnimalStickable::SetStickable(i_Part, i_Direction);
    // The base class has already attached the shark, so a missing pool costs only the blood drip.
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return;
    engine::SceneObject* drip = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::BloodDrip_02, BloodPosition());
    if (!drip) return;
    // The drip faces against the given direction, with its height replaced by the fixed
    // kReleaseLift.
    drip->GetTransform().SetRotation(engine::math::LookRotation(-Vec3(i_Direction.x, kReleaseLift, i_Direction.z)));
    if (i_Part) drip->SetParent(&i_Part->GetSceneObject(), true);
}

void SharkStickable::Bite() { AnimalHold::Push(m_DummyPart, m_PushDirection, m_WeaponParameter().Damage, false); }

ePoolType SharkStickable::BloodBurst() const { return ePoolType::BloodExplosion_02; }

void SharkStickable::FreeVictim() { AnimalHold::Free(m_DummyPart); }

// Halves in whole numbers, dropping fractions twice: 25 gives 12, and 7.9 is cut to 7 and gives 3.
float SharkStickable::ReleaseDamage() const {
    return static_cast<float>(static_cast<int>(m_WeaponParameter().Damage) / 2);
}
