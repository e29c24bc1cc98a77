/*
 * Each activation restarts the timing and opens the damage ticks through m_StartAction, which
 * returnToQueue closes again. The inherited area code handles the ticks; this class adds the
 * particles, the late listing of fighters and the way back to the pool.
 */
#include "weapons/SkunkPoison.h"

#include "engine/assets/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(SkunkPoison)

void SkunkPoison::Reflect(engine::Reflector& r) {
    DamageArea::Reflect(r);
    r("m_ReturnTime", m_ReturnTime);
}

void SkunkPoison::Awake() {
    m_Particles.clear();
    GetSceneObject().GetComponentsInChildren(m_Particles, true);
}

void SkunkPoison::OnEnable() {
    Begin(m_HitTime, m_ReturnTime);
    StartPoison();
}

void SkunkPoison::StartPoison() {
    m_StartAction = true;
    for (engine::ParticleSystem* p : m_Particles) p->Play(true);
}

void SkunkPoison::Tick(AnimatorController* i_Fighter) {
    // Listing comes before the inherited tick, and the check keeps a fighter from being entered
    // twice.
    if (!IsListed(i_Fighter)) m_Controllers.push_back(i_Fighter);
    DamageArea::Tick(i_Fighter);
}

void SkunkPoison::returnToQueue() {
    m_StartAction = false;
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) {
        GetSceneObject().SetActive(false);
        return;
    }
    CorvaneSDKSlim::PoolManager::Instance()->Queue(ePoolType::SkunkPoison, &GetSceneObject());
}
