/*
 * Spends the cube's single knock on the first contact with an enemy body part at kMinSpeed or
 * faster. Slower touches and other objects do not use it up.
 */
#include "damage/CubeObstacle.h"

#include "damage/DismemberedBodyPart.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "framework/eTags.h"

ENGINE_REGISTER_COMPONENT(CubeObstacle)

void CubeObstacle::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (ContactSpeed() < kMinSpeed || m_IsTriggered) return;
    // Only the opponent's body: the cube is the player's ally.
    if (!i_Collision.sceneObject || !i_Collision.sceneObject->CompareTag(Tags::EnemyBodyPart)) return;
    if (DismemberedBodyPart* part = StruckPart(i_Collision); part && i_Collision.ContactCount() > 0) {
        // The push has strength 25 against the contact normal. With no weapon passed on, a head
        // hit is not doubled.
        const engine::Vec3 away = engine::math::SafeNormalize(i_Collision.GetContact(0).normal) * -kPush;
        part->PushAllBody(away, static_cast<float>(Damage()), nullptr, true);
    }
    m_IsTriggered = true;
}
