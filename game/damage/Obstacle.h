#pragma once
// Base of the arena obstacles. Each reacts once, on contact, and hurts a fighter through its
// dismemberment manager with the damage the configuration's obstacle table gives its kind.
#include "damage/eObstaceType.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Rigidbody;
}

class DismemberedBodyPart;

class Obstacle : public engine::Component {
public:
    // Zeroes the velocity, adds i_Direction x i_Force as an impulse and re-arms.
    virtual void Push(const engine::Vec3& i_Direction, float i_Force);
    // An explosion impulse of i_Force from i_HitPoint (radius 1) and re-arms.
    virtual void Explode(float i_Force, const engine::Vec3& i_HitPoint);
    virtual void PlayVFX(const engine::Vec3& i_Point);
    virtual void PlayEffect();

    eObstaceType ObstacleType() const { return m_ObstacleType; }
    bool IsTriggered() const { return m_IsTriggered; }
    engine::Rigidbody* Body() const { return m_Body; }
    // This kind's damage from the configuration (0 when the table lacks it).
    int Damage() const;

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    virtual void SetRefs();
    // The body part a contact struck, if the struck object carries one.
    static DismemberedBodyPart* StruckPart(const engine::Collision& i_Collision);
    static bool IsBodyTag(const engine::SceneObject& i_Object);
    // Speed of this obstacle as the contact found it.
    float ContactSpeed() const;

    eObstaceType m_ObstacleType = eObstaceType::SpikeWall;
    engine::Rigidbody* m_Body = nullptr;
    bool m_IsTriggered = false;
};
