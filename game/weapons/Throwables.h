#pragma once
// What every thrown weapon shares: the life from the fighter's hand to the end of the turn. A held
// weapon has no rigid body and its collider is off; Throw releases it, gives it a body of the
// weapon's mass and pins it to the duel plane (X = 0) a moment later in unscaled time, so slow
// motion cannot keep a weapon off the plane. Families resolve their own contacts and end the
// turn through ActionPerformed.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ePoolType.h"
#include "weapons/ThrowableProperties.h"
#include "weapons/eWeaponType.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine
struct WeaponParameter;
class Character;
class DismemberedBodyPart;
class DismembermentManager;

class Throwables : public engine::Component {
public:
    // Unscaled delay after the release before the weapon is put back on X = 0.
    static constexpr float kResetXDelay = 0.17f;
    // Blast targets and the geometry that shields them.
    static constexpr int kBodyPartMask = 512;
    static constexpr int kShieldMask = 64;

    // Into the hand of i_Thrower: no body, collider off, at the hand placement.
    virtual void Reset(Character* i_Thrower);
    void AssignTag(const std::string& i_Tag) { m_AttackingTag = i_Tag; }
    void AssignCharacter(Character* i_Character) { m_Character = i_Character; }

    // Velocity change of exactly i_Velocity (mass plays no part).
    virtual void Push(const engine::Vec3& i_Velocity);
    // Angular velocity change of i_Direction x TorqueForce.
    virtual void AddTorque(const engine::Vec3& i_Direction);
    virtual void Throw();
    virtual void ResetX();
    virtual void EnableCollider(bool i_Enable);
    // An effect from i_Pool at the weapon's position.
    virtual void PlayVfx(ePoolType i_Pool);
    virtual void returnToQueue();
    // The weapon's work is done: the turn passes after the turn controller's delay.
    virtual void ActionPerformed();
    // True removes the rigid body; false creates it when missing.
    virtual void SetIsKinematic(bool i_IsKinematic);
    virtual void ReleaseParent();
    virtual void SetPlacementPosition();
    virtual void DestoryBody();
    virtual void FreezeFrame();
    virtual void SlowMo();
    virtual void ScreenShake();
    // Captures the references and the hand placement from the template's own state.
    virtual void SetRefs();

    void SuccessfulHitHaptic();
    void ExplosionHaptic();
    // The thrower shows a happy face.
    void ChangeCharacterFace();

    engine::Rigidbody* Body() const { return m_Body; }
    engine::Transform* ThrowableCenter() const;
    engine::Collider* Col() const { return m_Col; }
    eWeaponType WeaponType() const { return m_WeaponType; }
    ePoolType ReturnPoolType() const { return m_ReturnPoolType; }
    const std::string& AttackingTag() const { return m_AttackingTag; }
    Character* GetCharacter() const { return m_Character; }
    bool IsThrown() const { return m_Thrown; }
    bool IsTriggered() const { return m_IsTriggered; }
    float ThrowTime() const { return m_ThrowTime; }
    // Fighters struck by this weapon's blasts since its last Reset.
    const std::vector<DismembermentManager*>& StruckCharacters() const { return m_StruckCharacters; }

    // This weapon's statistics row and the weapon section of the configuration.
    const ThrowableProperties& m_WeaponParameter() const;
    const WeaponParameter& m_Parameter() const;

    // Whether the weapon still passes through its thrower's body (contacts with it are off).
    bool IsIgnoringThrower() const { return m_IgnoringThrower; }
    // Margin by which the weapon must be clear of every part of its thrower before the two can
    // meet again.
    static constexpr float kThrowerClearance = 0.05f;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void FixedUpdate() override;

protected:
    // The contact gate every family passes first.
    bool CanHandleContact() const;
    // The shared area blast; strikes at most one fighter. Returns whether one was struck.
    bool ExplodeArea();
    // The blast's scan over colliders already found: strikes the first eligible fighter with a
    // push of i_PushForce. Returns whether one was struck.
    bool BlastColliders(engine::Collider* const* i_Colliders, int i_Count, float i_PushForce);
    // The body part behind a struck object, if any.
    static DismemberedBodyPart* GetBodyPart(engine::SceneObject* i_Object);
    // The damage calls of a hit, forwarded to the fighter's damage components.
    void HitBodyPart(DismemberedBodyPart* i_Part, float i_Unpin, const engine::Vec3& i_Force,
                     const engine::Vec3& i_Point, Throwables* i_Weapon);
    void PushWholeBody(DismemberedBodyPart* i_Part, const engine::Vec3& i_Velocity, float i_Damage, bool i_ChangeFace);
    engine::SceneObject* RelatedBody(DismemberedBodyPart* i_Part) const;
    // An effect or stuck object from i_Pool at i_Point, facing i_Direction, under i_Parent.
    static engine::SceneObject* SpawnFacing(ePoolType i_Pool, const engine::Vec3& i_Point, const engine::Vec3& i_Direction,
                                            engine::SceneObject* i_Parent);
    // A blood effect spawned as SpawnFacing does, in the blood colour of i_Bleeding's fighter.
    static engine::SceneObject* SpawnBlood(ePoolType i_Pool, const engine::Vec3& i_Point, const engine::Vec3& i_Direction,
                                           engine::SceneObject* i_Parent, const DismemberedBodyPart* i_Bleeding);

    eWeaponType m_WeaponType = eWeaponType::Knife;
    ePoolType m_ReturnPoolType = ePoolType::KnifeThrowable;
    engine::Transform* m_ThrowableCenter = nullptr;
    engine::Rigidbody* m_Body = nullptr;
    engine::Collider* m_Col = nullptr;
    engine::Vec3 m_OriginalPosition{0};
    engine::Quat m_OriginalRotation{1, 0, 0, 0};
    std::string m_AttackingTag;
    bool m_Thrown = false;
    bool m_IsTriggered = false;
    Character* m_Character = nullptr;
    DismemberedBodyPart* m_DummyPart = nullptr;
    float m_ThrowTime = 0;
    std::vector<DismembermentManager*> m_StruckCharacters;
    std::array<engine::Collider*, 8> m_BlastColliders{};
    std::array<engine::RaycastHit, 2> m_Hits{};
    // The weapon leaves the hand inside, against or behind its thrower's body (the hand swings
    // back past the head and arm, and a weak throw drops through the body): until it is clear of
    // every part and moving away from the body it passes through them, so the flight follows the
    // aiming line and no throw strikes its own thrower in its first moments.
    void IgnoreThrower(bool i_Ignore);
    bool OverlapsThrower() const;
    bool MovingAwayFromThrower() const;
    bool m_IgnoringThrower = false;
    std::vector<engine::Collider*> m_OwnColliders;
    std::vector<engine::Collider*> m_ThrowerColliders;
    // Name of the child whose transform starts the aiming preview (template data).
    std::string m_ThrowableCenterName = "Center";
};
