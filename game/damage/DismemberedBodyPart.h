#pragma once
// One body-part collider of a fighter's ragdoll: takes local hits for its muscle and forwards
// whole-body pushes to the fighter's DismembermentManager.
#include <string>
#include <vector>

#include "damage/eBodyPart.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Collider;
class Rigidbody;
class MuscleHitReceiver;
}  // namespace engine

class BrokenBody;
class DismembermentManager;
class Throwables;

class DismemberedBodyPart : public engine::Component {
    ENGINE_COMPONENT(DismemberedBodyPart)
public:
    // Height above the part at which a head-shot burst appears.
    static constexpr float kHeadShotOffset = 0.8f;

    // A local hit: head-shot burst for a cutting or blunt weapon on the head, then the muscle
    // takes the hit. Health is left to the weapon.
    void PushBodyPart(float i_Unpin, const engine::Vec3& i_Force, const engine::Vec3& i_HitPoint, Throwables* i_Weapon);
    // Forwards to the manager with this part (the head counts as a calf unless a cutting or blunt
    // weapon is given, so whole-body pushes are not doubled).
    void PushAllBody(const engine::Vec3& i_Velocity, float i_Damage, Throwables* i_Weapon, bool i_ChangeFace);
    // Severs this limb; nothing in the game calls it.
    void DismemberPart(const engine::Vec3& i_Direction);

    eBodyPart Part() const { return m_Part; }
    DismembermentManager* Manager() const { return m_Manager; }
    engine::Rigidbody* Body() const { return m_Body; }
    engine::Collider* Col() const { return m_Collider; }
    engine::MuscleHitReceiver* MuscleCollsion() const { return m_MuscleCollision; }
    const std::vector<eBodyPart>& DependentParts() const { return m_DependentParts; }
    int Health() const { return m_Health; }

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    virtual void SetRefs();

private:
    void HeadShotEffect(Throwables* i_Weapon);
    static bool IsCutterOrBlunt(Throwables* i_Weapon);

    eBodyPart m_Part = eBodyPart::Hips;
    BrokenBody* m_BrokenPart = nullptr;
    std::string m_BrokenPartName;
    int m_Health = 0;
    std::vector<eBodyPart> m_DependentParts;
    DismembermentManager* m_Manager = nullptr;
    engine::MuscleHitReceiver* m_MuscleCollision = nullptr;
    engine::Collider* m_Collider = nullptr;
    engine::Rigidbody* m_Body = nullptr;
};
