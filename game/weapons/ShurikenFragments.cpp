/*
 * Handles the first touch of a scattered fragment. On a body part it pushes the fighter, leaves a
 * stuck copy and a drip of blood, and goes back to its pool; on the ground or an obstacle it is
 * merely marked as spent and stays. The shared m_IsTriggered flag makes later contacts do nothing.
 */
#include "weapons/ShurikenFragments.h"

#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(ShurikenFragments)

void ShurikenFragments::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (m_IsTriggered || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    engine::SceneObject& struck = *i_Collision.sceneObject;
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    if (struck.CompareTag("BodyPart") || struck.CompareTag("EnemyBodyPart")) {
        DismemberedBodyPart* part = GetBodyPart(&struck);
        PlatVfx();
        if (part) {
            // Normalizing a zero normal would give an invalid push, so lengths up to about 1e-6
            // cause no push or damage.
            if (glm::dot(contact.normal, contact.normal) > 1e-12f)
                PushWholeBody(part, glm::normalize(-contact.normal) * kPush, Damage);
            SpawnFacing(ePoolType::ShurikenStickable, contact.point, -contact.normal, RelatedBody(part));
            engine::SceneObject* drip = SpawnFacing(ePoolType::BloodDrip, contact.point, contact.normal, &struck);
            if (part->Manager()) part->Manager()->TintBlood(drip);
        }
        m_IsTriggered = true;
        BombHitHaptic();
        returnToPool();
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        PlatVfx();
        // Set without a return to the pool, so a fighter touching the lying fragment is not cut.
        m_IsTriggered = true;
    }
}
