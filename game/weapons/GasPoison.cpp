/*
 * Starts the damage area whenever the cloud is enabled, with the timer at 0 so that the first tick
 * takes a full interval.
 */
#include "weapons/GasPoison.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(GasPoison)

void GasPoison::Reflect(engine::Reflector& r) {
    DamageArea::Reflect(r);
    r("m_DisableTime", m_DisableTime);
}

void GasPoison::OnEnable() { Begin(0, m_DisableTime); }

void GasPoison::returnToQueue() {
    // Without a pool manager the cloud is just switched off.
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) {
        GetSceneObject().SetActive(false);
        return;
    }
    CorvaneSDKSlim::PoolManager::Instance()->Queue(ePoolType::PoisonGas, &GetSceneObject());
}
