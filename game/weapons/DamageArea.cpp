/*
 * Tracks which fighters are inside a trigger volume and damages them on a shared timer. A subclass
 * calls Begin to clear the list and schedule the return to the pool; enter and exit callbacks then
 * keep the list current. Stay callbacks advance the timer and hand a fighter to Tick, which takes
 * the Damage configured for TickWeapon. OnDisable drops the schedule and the list.
 */
#include "weapons/DamageArea.h"

#include <algorithm>

#include "combat/AnimatorController.h"
#include "combat/Character.h"
#include "damage/DismembermentManager.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "weapons/WeaponParameter.h"

void DamageArea::Reflect(engine::Reflector& r) { r("m_HitTime", m_HitTime); }

void DamageArea::Begin(float i_FirstTimer, float i_Lifetime) {
    m_Controllers.clear();
    m_HitTimer = i_FirstTimer;
    Invoke(kReturnCall, i_Lifetime, [this] { returnToQueue(); });
}

void DamageArea::OnDisable() {
    // An area disabled early would otherwise keep its pending return, which could cut short its
    // next use.
    CancelInvoke(kReturnCall);
    m_Controllers.clear();
}

AnimatorController* DamageArea::FighterOf(engine::Collider& i_Other) {
    return i_Other.GetSceneObject().GetComponent<AnimatorController>();
}

bool DamageArea::IsListed(const AnimatorController* i_Fighter) const {
    return std::find(m_Controllers.begin(), m_Controllers.end(), i_Fighter) != m_Controllers.end();
}

void DamageArea::OnTriggerEnter(engine::Collider& i_Other) {
    AnimatorController* fighter = FighterOf(i_Other);
    // OnTriggerExit erases a single entry, so a duplicate would leave a departed fighter listed.
    if (fighter && !IsListed(fighter)) m_Controllers.push_back(fighter);
}

void DamageArea::OnTriggerExit(engine::Collider& i_Other) {
    AnimatorController* fighter = FighterOf(i_Other);
    auto it = std::find(m_Controllers.begin(), m_Controllers.end(), fighter);
    if (fighter && it != m_Controllers.end()) m_Controllers.erase(it);
}

void DamageArea::OnTriggerStay(engine::Collider& i_Other) {
    if (!IsTicking() || !i_Other.GetSceneObject().CompareTag("Player")) return;
    // The timer belongs to the area, not to a fighter: whichever fighter's callback takes it past
    // m_HitTime receives the tick.
    m_HitTimer += engine::Time::FixedDeltaTime();
    if (m_HitTimer <= m_HitTime) return;
    if (AnimatorController* fighter = FighterOf(i_Other)) Tick(fighter);
    // Restarts even if the collider had no fighter, so the next tick is again a full m_HitTime
    // away.
    m_HitTimer = 0;
}

void DamageArea::Tick(AnimatorController* i_Fighter) {
    // Staying inside is not enough: a fighter missing from the list takes no damage.
    if (!IsListed(i_Fighter)) return;
    Character* character = i_Fighter->GetCharacter();
    DismembermentManager* manager = character ? character->DismemberedManager() : nullptr;
    if (!manager) return;
    const ThrowableProperties* stats =
        CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters.WeaponStats.Find(TickWeapon());
    // A weapon without a config entry falls back to the default Damage of ThrowableProperties.
    manager->HealthReduction(stats ? stats->Damage : ThrowableProperties{}.Damage, true);
}
