/*
 * Supplies what the obstacle kinds share: the cached rigid body, the one-shot flag, the damage
 * lookup and small contact helpers. The contact, visual and effect hooks are empty here, for a
 * derived class to fill. Push and Explode both clear m_IsTriggered, so an obstacle set moving
 * again can react to its next contact.
 */
#include "damage/Obstacle.h"

#include "damage/DismemberedBodyPart.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/eTags.h"

void Obstacle::Awake() { SetRefs(); }

void Obstacle::SetRefs() { m_Body = GetComponent<engine::Rigidbody>(); }

void Obstacle::OnCollisionEnter(const engine::Collision&) {}

void Obstacle::Push(const engine::Vec3& i_Direction, float i_Force) {
    if (m_Body) {
        // Old motion is dropped so that the impulse alone sets the new velocity; Explode below
        // adds to the motion instead.
        m_Body->SetVelocity(engine::Vec3(0));
        m_Body->AddForce(i_Direction * i_Force, engine::ForceMode::Impulse);
    }
    m_IsTriggered = false;
}

void Obstacle::Explode(float i_Force, const engine::Vec3& i_HitPoint) {
    if (m_Body) m_Body->AddExplosionForce(i_Force, i_HitPoint, 1, 0, engine::ForceMode::Impulse);
    m_IsTriggered = false;
}

void Obstacle::PlayVFX(const engine::Vec3&) {}

void Obstacle::PlayEffect() {}

int Obstacle::Damage() const {
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    // Without a configuration the damage is 0, the same as for a kind not in the table.
    if (!config) return 0;
    const int* damage = config->GamePlay.ObstacleParameters.ObstalceStats.Find(m_ObstacleType);
    return damage ? *damage : 0;
}

DismemberedBodyPart* Obstacle::StruckPart(const engine::Collision& i_Collision) {
    return i_Collision.sceneObject ? i_Collision.sceneObject->GetComponent<DismemberedBodyPart>() : nullptr;
}

bool Obstacle::IsBodyTag(const engine::SceneObject& i_Object) {
    return i_Object.CompareTag(Tags::BodyPart) || i_Object.CompareTag(Tags::EnemyBodyPart);
}

float Obstacle::ContactSpeed() const {
    // The speed it came in with: after the step that found the contact the body may already
    // have been stopped by it.
    return m_Body ? glm::length(m_Body->PreStepVelocity()) : 0.0f;
}

void Obstacle::Reflect(engine::Reflector& r) { r("m_ObstacleType", m_ObstacleType); }
