#pragma once
// A duellist: a humanoid driven by an animator and carried by the ragdoll rig, so it stands and
// animates while balanced, is knocked loose and gets up, or dies limp. It holds a weapon at its
// hand point, throws it with m_PushDirection, and shows faces, a body colour and an outline.
// Base of Player (touch aiming) and AI (the computer opponent).
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/Reflector.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ePoolType.h"
#include "weapons/eWeaponType.h"

namespace engine {
class LineRenderer;
class Material;
class Ragdoll;
class RagdollBehaviour;
class Rigidbody;
class Transform;
struct Collision;
enum class BehaviourState;
}  // namespace engine
class AnimatorController;
class CharacterOutline;
class DismembermentManager;
class Throwables;

class Character : public engine::Component {
public:
    // Face kinds of ChangeFace.
    static constexpr int kHappyFace = 1;
    static constexpr int kSadFace = 2;
    static constexpr int kDeathFace = 3;

    // Per attempt: back to the spawn point, standing, full health, empty-handed.
    void CharacterReset(const engine::Vec3& i_Position, const engine::Quat& I_Rotation);
    // The rig starts simulating (the duel begins).
    void SetPupperActive();
    // Chooses the weapon and puts it in hand.
    void WeaponSetup(eWeaponType i_Type);
    void ChangeFace(int i_Type);
    void ChangeFace(const engine::AssetRef& i_Texture);
    void StartOutline();
    void StopOutline();
    void Celebrate();

    engine::Transform* CharacterCenter() const;
    engine::RagdollBehaviour* Behaviour() const { return m_Behaviour; }
    engine::Ragdoll* Rig() const { return m_Rig; }
    // Knocked loose or getting up (a fighter that cannot act).
    bool IsUnpinnedOrGettingUp() const;
    DismembermentManager* DismemberedManager() const { return m_DismemberedManager; }
    bool IsPlayerDead() const { return m_IsDead; }
    AnimatorController* GetAnimatorController() const { return m_AnimatorController; }
    Throwables* HeldThrowable() const { return m_DummyThrowable; }
    engine::Transform* ThrowableSpawn() const { return m_ThrowableSpawn; }
    engine::LineRenderer* AimLine() const { return m_LineRenderer; }
    const engine::Vec3& PushDirection() const { return m_PushDirection; }
    eWeaponType WeaponType() const { return m_WeaponType; }
    // Name of the face texture shown now (empty: none).
    const std::string& FaceTexture() const { return m_FaceTexture; }
    bool m_DebugRay = false;

    // Virtual operations, in the order the fighters override them.
    void OnEnable() override;
    void OnDisable() override;
    virtual void onLevelCompleted();
    void Update() override;
    virtual void onCollide(const engine::Collision& i_Collision, engine::Rigidbody* i_Body);
    virtual void KillCharacter();
    virtual void ChangeColor(const engine::Color& i_Color);
    virtual void SpawnThrowable(ePoolType i_Type);
    virtual void Throw();
    // Moves a weapon about to be released back along the line from the chest to the hand when
    // cover stands across it.
    void KeepReleaseInFrontOfCover(Throwables& i_Weapon);
    static constexpr float kChestHeight = 1.2f;
    static constexpr float kCoverClearance = 0.35f;
    virtual void SetupWeapon(eWeaponType i_Type);
    virtual void SetupSpawnObject(eWeaponType i_Type);
    virtual void ShowTrajectory(const engine::Vec3& i_StartPos, const engine::Vec3& i_Velocity, engine::LineRenderer* i_Line);
    virtual bool IsCharacterInstate(engine::BehaviourState i_State, std::initializer_list<engine::BehaviourState> i_States) const;
    virtual void RayCastGround();
    // Knocks the fighter out once its simulated hips have dropped below the arena.
    void CheckFallOut();
    virtual void HeadLookAt();
    virtual void SetRefs();

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

protected:
    // The rig's get-up and balance handling, once per frame before the fighter's own work.
    void CharacterUpdate();

    AnimatorController* m_AnimatorController = nullptr;
    engine::Transform* m_ThrowableSpawn = nullptr;
    engine::SceneObject* m_RPGContainer = nullptr;
    engine::SceneObject* m_HomingContainer = nullptr;
    engine::LineRenderer* m_LineRenderer = nullptr;
    engine::RagdollBehaviour* m_Behaviour = nullptr;
    engine::Ragdoll* m_Rig = nullptr;
    DismembermentManager* m_DismemberedManager = nullptr;
    CharacterOutline* m_Outline = nullptr;
    // Names of the objects whose renderers are the body and the face (editor data).
    std::string m_BodyRenderer = "Body";
    std::string m_FaceRenderer = "Face";
    std::vector<engine::Material*> m_BodyMaterials;
    std::vector<engine::Material*> m_FaceMaterials;
    std::string m_FaceTexture;

    eWeaponType m_WeaponType = eWeaponType::Knife;
    ePoolType m_Throwable = ePoolType::KnifeThrowable;
    Throwables* m_DummyThrowable = nullptr;
    engine::Vec3 m_PushDirection{0};
    bool m_IsDead = false;
    std::array<engine::RaycastHit, 2> m_Hits{};

    // The template file this fighter came from (names it in messages about missing parts).
    std::string m_TemplateFile;
};
