/*
 * Turns an accepted contact into the grenade's burst and a spray of pooled fragments. Update polls
 * the burst bound, while OnCollisionEnter filters contacts and hands the same collision on to the
 * damage and scatter steps. The turn is reported and the grenade queued only after the fragments
 * are out.
 */
#include "weapons/HolyGrenadeThrowable.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "weapons/WeaponParameter.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(HolyGrenadeThrowable)

void HolyGrenadeThrowable::Reflect(engine::Reflector& r) {
    HitterThrowable::Reflect(r);
    r("m_FragmentCount", m_FragmentCount);
    r("m_SpreadValues", m_SpreadValues);
    r("m_ExplosionVfx", m_ExplosionVfx);
}

void HolyGrenadeThrowable::Update() { BurstBound(); }

void HolyGrenadeThrowable::OnCollisionEnter(const engine::Collision& i_Collision) {
    // Action passes the collision on unchecked, so contacts without a struck object or contact
    // point must stop here.
    if (!CanHandleContact() || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    if (IsBurstTag(*i_Collision.sceneObject)) Action(i_Collision);
}

void HolyGrenadeThrowable::Action(const engine::Collision& i_Collision) {
    PlayVfx(m_ExplosionVfx);
    CauseDirectDamage(i_Collision);
    ExplosionHaptic();
    CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Blast);
    ScreenShake();
    FreezeFrame();
    scatter(i_Collision);
    ActionPerformed();
    // Stays last, because the earlier steps still work on this grenade's own state.
    returnToQueue();
}

void HolyGrenadeThrowable::CauseDirectDamage(const engine::Collision& i_Collision) { DirectDamage(i_Collision); }

void HolyGrenadeThrowable::scatter(const engine::Collision& i_Collision) {
    ScatterFragments(m_Grenades, ePoolType::HolyGrenadeFragment, m_FragmentCount, m_SpreadValues, m_Parameter().HolyGrenadeFramentPushForce, i_Collision);
}
