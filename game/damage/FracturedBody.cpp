/*
 * Records where each piece sits under its parent at start-up, scatters the pieces on Explode and
 * puts them back on Restore. The lists of bodies, parents, positions and rotations share one
 * index, so entry i of each describes the same piece. Explode leaves those records untouched,
 * which lets Restore undo it.
 */
#include "damage/FracturedBody.h"

#include "aiming/VostraTimeManager.h"
#include "damage/DismembermentManager.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(FracturedBody)

void FracturedBody::Awake() {
    engine::SceneObject& o = GetSceneObject();
    m_Bodies.clear();
    o.GetComponentsInChildren(m_Bodies, true);
    engine::SceneObject* center = o.FindDeep(kCenterName);
    m_Center = center ? &center->GetTransform() : &GetTransform();
    for (engine::Rigidbody* b : m_Bodies) {
        m_Parents.push_back(b->GetSceneObject().Parent());
        m_OriginalPositions.push_back(b->GetTransform().LocalPosition());
        m_OriginalRotations.push_back(b->GetTransform().LocalRotation());
    }
}

void FracturedBody::Explode(engine::Transform* i_Parent) {
    VostraTimeManager::SlowWithDuration();
    if (auto* pools = CorvaneSDKSlim::PoolManager::Instance()) {
        if (engine::SceneObject* blood = pools->Dequeue(ePoolType::BloodExplosion, m_Center->Position())) {
            if (auto* fighter = GetComponentInParent<DismembermentManager>()) fighter->TintBlood(blood);
            if (auto* particles = blood->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        }
    }
    // Pieces turn dynamic first, since a kinematic body does not respond to forces. The random
    // vector is not normalised, so strength varies too: (0.5, 0, 0) gives an impulse of 5, a
    // corner of the cube about 17.
    for (engine::Rigidbody* b : m_Bodies) {
        b->SetIsKinematic(false);
        b->SetVelocity(engine::Vec3(0));
        b->GetSceneObject().SetParent(i_Parent ? &i_Parent->Object() : nullptr);
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float y = engine::Random::Range(-1.0f, 1.0f);
        const float z = engine::Random::Range(-1.0f, 1.0f);
        b->AddForce(engine::Vec3(x, y, z) * kPieceImpulse, engine::ForceMode::Impulse);
    }
}

void FracturedBody::Restore() {
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        engine::Rigidbody* b = m_Bodies[i];
        b->SetIsKinematic(true);
        // The parent comes back before the pose, because the saved position and rotation are local
        // to it.
        b->GetSceneObject().SetParent(m_Parents[i], false);
        b->GetTransform().SetLocalPosition(m_OriginalPositions[i]);
        b->GetTransform().SetLocalRotation(m_OriginalRotations[i]);
    }
    // Hiding this object reaches only what is under it, so it comes last, after the pieces have
    // returned.
    GetSceneObject().SetActive(false);
}
