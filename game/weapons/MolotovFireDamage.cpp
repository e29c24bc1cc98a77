/*
 * Carries a fire patch from one pool visit to the next. Enabling it frees the body and starts a
 * random lifetime, and touching the arena makes the body kinematic. Returning it only starts a
 * shrink tween, whose completion does the actual queueing.
 */
#include "weapons/MolotovFireDamage.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(MolotovFireDamage)

void MolotovFireDamage::Reflect(engine::Reflector& r) {
    DamageArea::Reflect(r);
    r("m_DisableTime", m_DisableTime);
}

void MolotovFireDamage::Awake() {
    m_Parent = &GetSceneObject();
    m_Body = GetComponent<engine::Rigidbody>();
}

void MolotovFireDamage::OnEnable() {
    // The previous use may have ended shrunk to zero, so a reused patch would stay invisible
    // without this.
    m_Parent->GetTransform().SetLocalScale(engine::Vec3(1));
    if (m_Body) m_Body->SetIsKinematic(false);
    Begin(0, m_DisableTime.RandomValue());
}

void MolotovFireDamage::OnDisable() {
    // A patch taken back early (a reset) must not be queued again by a shrink still running.
    if (m_Shrink.IsActive()) m_Shrink.Kill();
    DamageArea::OnDisable();
}

void MolotovFireDamage::OnCollisionEnter(const engine::Collision& i_Collision) {
    // A kinematic body has already landed, so later contacts are ignored.
    if (!m_Body || m_Body->IsKinematic() || !i_Collision.sceneObject) return;
    if (i_Collision.sceneObject->CompareTag("Ground") || i_Collision.sceneObject->CompareTag("Obstacle"))
        m_Body->SetIsKinematic(true);
}

void MolotovFireDamage::returnToQueue() {
    // The callback captures this, which is why OnDisable kills a shrink that is still active.
    m_Shrink = engine::Tweens::Scale(m_Parent->GetTransform(), 0.0f, kShrinkTime).SetLink(*m_Parent).OnComplete([this] {
        if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) {
            m_Parent->SetActive(false);
            return;
        }
        CorvaneSDKSlim::PoolManager::Instance()->Queue(ePoolType::MolotovFire, m_Parent);
    });
}
