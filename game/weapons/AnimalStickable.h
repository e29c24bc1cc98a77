#pragma once
// A stuck animal: latched onto a fighter's body part with a fixed joint, it bites every
// TimeBeforeNextHit (game time) and, after HitCount bites, lets go with a final shove, switches
// the turn at once and goes back to its pool. The base bites with nothing; each animal says how
// it bites and how it lets go.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ePoolType.h"
#include "weapons/ThrowableProperties.h"
#include "weapons/eWeaponType.h"

namespace engine {
class Animator;
class FixedJoint;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine
struct AnimalHitData;
class DismemberedBodyPart;

class AnimalStickable : public engine::Component {
    ENGINE_COMPONENT(AnimalStickable)
public:
    // An animal that may not bite still lets go when a biting one would have (its last bite
    // and one more interval after it), so its turn always ends.
    static constexpr float kLetGoMargin = 1;
    static constexpr float kReleaseLift = 0.5f;

    virtual const AnimalHitData& m_AnimalData() const;
    void OnEnable() override;
    void Update() override;
    virtual void CauseDamage();
    virtual void SetStickable(DismemberedBodyPart* i_Part, const engine::Vec3& i_Direction);
    virtual void AssignJointConnectBody(engine::Rigidbody* i_Body);
    virtual void returnExplosion(ePoolType i_Pool, const engine::Vec3& i_Position);
    void SetNextTurn();

    int HitCount() const { return m_HitCount; }
    bool HasVictim() const { return m_DummyPart != nullptr; }
    DismemberedBodyPart* Victim() const { return m_DummyPart; }
    const engine::Vec3& PushDirection() const { return m_PushDirection; }
    engine::FixedJoint* Joint() const { return m_Joint; }
    bool CanCauseDamage() const { return m_CanCauseDamage; }
    const ThrowableProperties& m_WeaponParameter() const;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

protected:
    // The bite cycle the animals share: a bite while bites remain, a blood burst, the release
    // after the last one, then the count moves on.
    void BiteCycle();
    // One bite into the victim.
    virtual void Bite() {}
    // Effect pool of the blood burst of each bite.
    virtual ePoolType BloodBurst() const { return ePoolType::BloodExplosion_03; }
    // The victim is handed back to its own balance and animation.
    virtual void FreeVictim() {}
    // Damage of the final shove.
    virtual float ReleaseDamage() const;
    // Lets go: effect, final shove, turn switch, back to the pool.
    void Release(bool i_Shove);
    engine::Vec3 BloodPosition() const;

    engine::SceneObject* m_Parent = nullptr;
    engine::Animator* m_Animator = nullptr;
    engine::Transform* m_BloodSpawnPos = nullptr;
    engine::FixedJoint* m_Joint = nullptr;
    bool m_CanCauseDamage = true;
    eWeaponType m_WeaponType = eWeaponType::Chicken;
    ePoolType m_ExplosionType = ePoolType::FeatherExplosion;
    ePoolType m_ReturnType = ePoolType::ChickenStickable;
    int m_HitCount = 0;
    engine::Vec3 m_PushDirection{0};
    DismemberedBodyPart* m_DummyPart = nullptr;
    float m_DamageTimer = 0;
    // Game time held without biting (the let-go bound of an animal that may not bite).
    float m_HeldTimer = 0;
    // Template data: the child names of the pooled root's blood point.
    std::string m_BloodSpawnName = "BloodSpawn";
};
