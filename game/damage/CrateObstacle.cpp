/*
 * Swaps the crate for a pooled fractured copy when a collision or an explosion breaks it. A
 * collision also makes the struck fighter go limp and lose health; an explosion only breaks the
 * crate. Either way the crate is marked triggered and hidden, even when no fractured copy could be
 * fetched.
 */
#include "damage/CrateObstacle.h"

#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "damage/Fracture.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(CrateObstacle)

void CrateObstacle::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (m_IsTriggered || !i_Collision.sceneObject || !IsBodyTag(*i_Collision.sceneObject)) return;
    // A crate moving into a fighter always breaks; one at rest only when struck hard.
    if (ContactSpeed() <= kMinSpeed && glm::length(i_Collision.impulse) <= kMinImpulse) return;
    // With no contact reported, the burst starts at the crate's own position.
    const engine::Vec3 point =
        i_Collision.ContactCount() > 0 ? i_Collision.GetContact(0).point : GetTransform().Position();
    Break(point);
    if (DismemberedBodyPart* part = StruckPart(i_Collision); part && part->Manager()) {
        part->Manager()->UnPinBody();
        part->Manager()->HealthReduction(static_cast<float>(Damage()), true);
    }
    m_IsTriggered = true;
    GetSceneObject().SetActive(false);
}

// Both arguments are ignored: the burst uses the fixed kFractureForce and the crate's position.
void CrateObstacle::Explode(float, const engine::Vec3&) {
    Break(GetTransform().Position());
    m_IsTriggered = true;
    GetSceneObject().SetActive(false);
}

void CrateObstacle::Break(const engine::Vec3& i_HitPoint) {
    auto* pools = CorvaneSDKSlim::PoolManager::Instance();
    engine::SceneObject* broken = pools ? pools->Dequeue(ePoolType::FracturedCrate, GetTransform().Position()) : nullptr;
    Fracture* fracture = broken ? broken->GetComponent<Fracture>() : nullptr;
    if (!fracture) return;
    // A pooled copy may have burst before, so its bodies are reset before it takes this crate's
    // scale.
    fracture->ResetBodies();
    fracture->SetContainerScale(GetTransform().LocalScale());
    fracture->ObjectFracture(kFractureForce, i_HitPoint);
}
