#pragma once
// A small pooled fragment launched by a bursting weapon or a cluster grenade: hurts the body it
// touches, or blasts the nearest body part when it lands on the arena. Fragments take no part in
// ending the turn.
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ePoolType.h"

namespace engine {
class Collider;
class Rigidbody;
struct Collision;
}  // namespace engine
class DismemberedBodyPart;

class TinyGrenade : public engine::Component {
    ENGINE_COMPONENT(TinyGrenade)
public:
    static constexpr float kBlastRadius = 1.4f;
    static constexpr int kBodyPartMask = 512;
    static constexpr float kPush = 5;

    void SetDamage(float i_Damage) { Damage = i_Damage; }
    float GetDamage() const { return Damage; }
    engine::Rigidbody* Body() const { return m_Body; }
    bool IsTriggered() const { return m_IsTriggered; }

    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    virtual void PlatVfx();
    virtual void Explode();
    virtual void returnToPool();
    virtual void SetRefs();

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

protected:
    // The damage calls, forwarded to the fighter's damage components.
    static DismemberedBodyPart* GetBodyPart(engine::SceneObject* i_Object);
    static void PushWholeBody(DismemberedBodyPart* i_Part, const engine::Vec3& i_Velocity, float i_Damage);
    static engine::SceneObject* RelatedBody(DismemberedBodyPart* i_Part);
    static engine::SceneObject* SpawnFacing(ePoolType i_Pool, const engine::Vec3& i_Point, const engine::Vec3& i_Direction,
                                            engine::SceneObject* i_Parent);
    static void CamShake();
    static void BombHitHaptic();

    ePoolType m_HitVfx = ePoolType::Explosions;
    ePoolType m_ReturnVfx = ePoolType::TinyGrenades;
    engine::Rigidbody* m_Body = nullptr;
    float Damage = 0;
    bool m_IsTriggered = false;
    std::array<engine::Collider*, 1> m_Colliders{};
};
