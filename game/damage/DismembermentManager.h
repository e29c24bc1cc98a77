#pragma once
// Health, knock-over pushes, blood and death of one fighter. Everything that hurts a fighter
// comes through here or through its body parts (DismemberedBodyPart); nothing else touches the
// health value. Health starts at 100 and has no floor; the first step that reaches 0 (or leaves
// the fighter without both arms or both legs) kills it, and a dead fighter ignores everything.
#include <array>
#include <string>
#include <vector>

#include "damage/DismembermentDic.h"
#include "damage/eBodyPart.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class RagdollBehaviour;
class Ragdoll;
}  // namespace engine

class Character;
class FracturedBody;
class DismemberedBodyPart;
class CharacterSetMuscles;
class AnimatorController;
class PopUpTextDamage;

class DismembermentManager : public engine::Component {
    ENGINE_COMPONENT(DismembermentManager)
public:
    static constexpr float kFullHealth = 100;
    // First level: below this the player's fighter loses exactly kMercyDamage per step.
    static constexpr float kMercyHealth = 50;
    static constexpr float kMercyDamage = 5;
    static constexpr int kSadFace = 2;

    // Raised once per death with the fighter that died.
    static inline engine::Event<Character*> onCharacterDeath;

    // The fighter's visible body (shrunk to nothing at death) and where a biting dog is attached.
    engine::SceneObject* MainBody = nullptr;
    engine::SceneObject* SpawnAnimal = nullptr;
    engine::Color m_BloodColor{255, 173, 25, 255};
    engine::Vec3 goneScale{0};
    // Limb-loss flags, set only by severing.
    bool oneLegged = false;
    bool noLegs = false;
    bool oneHand = false;
    bool nohands = false;

    // The health step: mercy rule, damage number, HUD bar, sad face, death test.
    void HealthReduction(float i_Amount, bool i_ChangeFace);
    // The fighter has left the arena: all its health goes at once (no mercy step) and it dies.
    void KnockOut();
    // Knocks the whole fighter over with i_Velocity (unless it is already down) and takes the
    // damage, doubled for the head.
    void PushAllBody(eBodyPart i_Part, const engine::Vec3& i_Velocity, float i_Damage, bool i_ChangeFace);
    // The fighter falls limp.
    void UnPinBody();
    void SpillBlood(const engine::Vec3& i_Point);
    // Gives every particle system of a blood effect this fighter's blood colour (a darker shade
    // as the second start colour); a null effect is ignored.
    void TintBlood(engine::SceneObject* i_Effect) const;
    // The visible piece of a part; null when the part has none.
    engine::SceneObject* GetRelatedBody(eBodyPart i_Part) const;
    // Stores the colour with alpha 255 (blood colours keep 0-255 values).
    void SetBloodColor(const engine::Color& i_Color);
    void ResetHealth();
    void ChanceFaceWithTexture(const engine::AssetRef& i_Texture);
    // Restores what a burst-apart death changed, so a pooled fighter comes out whole.
    void RestoreBody();

    float BodyHealth() const { return m_BodyToTotalHealth; }
    engine::SceneObject* MainBodyGO() const { return MainBody; }
    CharacterSetMuscles* CharacterMuscles() const { return m_CharacterMuscles; }
    engine::RagdollBehaviour* BehaviourPupper() const { return m_Behaviour; }
    AnimatorController* AnimController() const { return m_AnimController; }
    Character* GetCharacter() const { return m_Character; }
    FracturedBody* GetFracturedBody() const { return m_FracturedBody; }
    const std::vector<DismemberedBodyPart*>& BodyParts() const { return m_BodyParts; }
    PopUpTextDamage* LastDamagePopUp() const { return m_DamagePopUp; }
    bool IsDead() const;

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    virtual void SetRefs();

private:
    friend class DismemberedBodyPart;
    void PlayDamageText(float i_Value);
    bool IsPlayerFighter() const;
    void Die();
    // The health bar of this fighter's side of the HUD.
    void ShowHealth() const;

    Character* m_Character = nullptr;
    engine::RagdollBehaviour* m_Behaviour = nullptr;
    FracturedBody* m_FracturedBody = nullptr;
    CharacterSetMuscles* m_CharacterMuscles = nullptr;
    AnimatorController* m_AnimController = nullptr;
    std::vector<DismemberedBodyPart*> m_BodyParts;
    DismembermentDic m_Dismemberment;
    std::array<engine::SceneObject*, 11> m_Pieces{};
    std::array<engine::Vec3, 11> m_PieceScales{};
    std::string m_MainBodyName;
    std::string m_SpawnAnimalName;
    engine::Vec3 m_MainBodyScale{1};
    float m_BodyToTotalHealth = kFullHealth;
    bool m_PreviousUnpin = false;
    bool m_DeathRaised = false;
    PopUpTextDamage* m_DamagePopUp = nullptr;
};
