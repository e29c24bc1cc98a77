/*
 * Keeps one fighter's health and carries it from hit to death and back to a fresh start. Awake
 * finds the parts and records their normal scales; pushes then knock the ragdoll over and end in
 * HealthReduction, which updates the number, the HUD and the face and calls Die when health or
 * limbs run out. Die raises an event shared by all fighters, so listeners tell them apart by its
 * argument. A reused fighter needs both ResetHealth and RestoreBody, since one resets the health
 * state and the other the body.
 */
#include "damage/DismembermentManager.h"

#include <algorithm>
#include <charconv>

#include "combat/AI.h"
#include "combat/AnimatorController.h"
#include "combat/Character.h"
#include "combat/CharacterSetMuscles.h"
#include "combat/Player.h"
#include "damage/BrokenBody.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/FracturedBody.h"
#include "damage/PopUpTextDamage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/PoolManager.h"
#include "screens/HUDManager.h"
#include "services/StorageManager.h"

ENGINE_REGISTER_COMPONENT(DismembermentManager)

namespace {
// Without storage the level reads as 0, which leaves the first-level mercy rule off.
int DamageLevel() {
    const auto* storage = CorvaneSDKSlim::StorageManager::Instance();
    return storage ? storage->CurrentLevel() : 0;
}

bool AllowDismemberment() {
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    return config && config->GamePlay.AllowDismemberment;
}

// The second start colour of blood: the same hue, darker, so drops read as thick cartoon blood.
constexpr float kBloodShade = 0.62f;

// Blood colours are kept in 0-255 (the alpha is stored as 255); particles want 0-1.
engine::Color ParticleColor(const engine::Color& c) {
    // Colour and alpha are scaled separately because SetBloodColor stores alpha 255 even beside
    // 0-1 channels. (255, 173, 25, 255) becomes about (1, 0.68, 0.10, 1), while (0.5, 0, 0, 255)
    // keeps its red and only its alpha drops to 1.
    const float rgbScale = std::max({c.r, c.g, c.b}) > 1 ? 1.0f / 255.0f : 1.0f;
    const float alphaScale = c.a > 1 ? 1.0f / 255.0f : 1.0f;
    return engine::Color{c.r * rgbScale, c.g * rgbScale, c.b * rgbScale, c.a * alphaScale};
}
}  // namespace

void DismembermentManager::Awake() { SetRefs(); }

void DismembermentManager::SetRefs() {
    engine::SceneObject& o = GetSceneObject();
    m_Character = GetComponent<Character>();
    m_Behaviour = GetComponentInChildren<engine::RagdollBehaviour>(true);
    m_FracturedBody = GetComponentInChildren<FracturedBody>(true);
    m_CharacterMuscles = GetComponentInChildren<CharacterSetMuscles>(true);
    m_AnimController = GetComponentInChildren<AnimatorController>(true);
    MainBody = m_MainBodyName.empty() ? nullptr : o.FindDeep(m_MainBodyName);
    SpawnAnimal = m_SpawnAnimalName.empty() ? nullptr : o.FindDeep(m_SpawnAnimalName);
    // Must be read while the body still has its normal size: RestoreBody returns to this value
    // after Die has shrunk it.
    if (MainBody) m_MainBodyScale = MainBody->GetTransform().LocalScale();
    m_BodyParts.clear();
    o.GetComponentsInChildren(m_BodyParts, true);
    m_Pieces.fill(nullptr);
    for (const auto& [part, name] : m_Dismemberment) {
        const auto index = static_cast<size_t>(part);
        // The part's enum value is the slot number; a value beyond the array is skipped. A name
        // that matches nothing leaves a null slot, which users of the array test for.
        if (index >= m_Pieces.size()) continue;
        m_Pieces[index] = o.FindDeep(name);
        if (m_Pieces[index]) m_PieceScales[index] = m_Pieces[index]->GetTransform().LocalScale();
    }
}

bool DismembermentManager::IsDead() const { return m_DeathRaised || (m_Character && m_Character->IsPlayerDead()); }

bool DismembermentManager::IsPlayerFighter() const { return dynamic_cast<const Player*>(m_Character) != nullptr; }

void DismembermentManager::HealthReduction(float i_Amount, bool i_ChangeFace) {
    if (IsDead()) return;
    // The test looks at health before the hit, so a hit taken at 50 or more costs its full amount.
    // From 60, a hit of 40 leaves 20; the next four cost 5 each, whatever their size, and the
    // fourth kills.
    if (IsPlayerFighter() && DamageLevel() == 1 && m_BodyToTotalHealth < kMercyHealth) {
        // The first level never lets the player lose fast: every step costs exactly 5.
        m_BodyToTotalHealth -= kMercyDamage;
        PlayDamageText(-kMercyDamage);
    } else {
        m_BodyToTotalHealth -= i_Amount;
        if (i_Amount > 0) PlayDamageText(-i_Amount);
    }
    ShowHealth();
    if (i_ChangeFace && m_Character) m_Character->ChangeFace(kSadFace);
    if (m_BodyToTotalHealth <= 0 || noLegs || nohands) Die();
}

void DismembermentManager::ShowHealth() const {
    if (HUDManager::IsInstanceNull()) return;
    // The bar receives a fraction, 35 health giving 0.35, and a value below 0 once health is
    // overdrawn. Any fighter that is not an AI uses the player's bar.
    if (dynamic_cast<const AI*>(m_Character)) HUDManager::Instance()->SetEnemyHealth(m_BodyToTotalHealth / kFullHealth);
    else HUDManager::Instance()->SetPlayerHealth(m_BodyToTotalHealth / kFullHealth);
}

void DismembermentManager::KnockOut() {
    if (IsDead()) return;
    const float left = std::max(m_BodyToTotalHealth, 0.0f);
    if (left > 0) PlayDamageText(-left);
    // Positive health falls to 0, while a negative value is kept as it is.
    m_BodyToTotalHealth = std::min(m_BodyToTotalHealth, 0.0f);
    ShowHealth();
    Die();
}

void DismembermentManager::Die() {
    // Marked first: whatever the death sets off (a celebration, the level's verdict) may hurt
    // this fighter again, and it must not die twice.
    m_DeathRaised = true;
    if (m_Behaviour && m_Behaviour->Rig()) m_Behaviour->Rig()->Kill();
    // With dismemberment off or no fractured body, the visible body keeps its size and only the
    // ragdoll is killed.
    if (AllowDismemberment() && m_FracturedBody) {
        m_FracturedBody->GetSceneObject().SetActive(true);
        m_FracturedBody->Explode(&GetTransform());
        if (MainBody) MainBody->GetTransform().SetLocalScale(goneScale);
    }
    if (m_Character) m_Character->KillCharacter();
    // Raised last, so listeners find the ragdoll, the body and the character already dealt with.
    onCharacterDeath.InvokeSafe(m_Character);
}

void DismembermentManager::PlayDamageText(float i_Value) {
    auto* pools = CorvaneSDKSlim::PoolManager::Instance();
    const engine::Vec3 at = MainBody ? MainBody->GetTransform().Position() : GetTransform().Position();
    engine::SceneObject* number = pools ? pools->Dequeue(ePoolType::DamagePopUp, at) : nullptr;
    m_DamagePopUp = number ? number->GetComponent<PopUpTextDamage>() : nullptr;
    if (!m_DamagePopUp) return;
    char text[32];
    // Writes the shortest exact form, such as -5 or -7.5, and adds no terminating zero, so the
    // string is built from the start and end pointers.
    const auto written = std::to_chars(text, text + sizeof(text), i_Value);
    const bool isAI = dynamic_cast<const AI*>(m_Character) != nullptr;
    m_DamagePopUp->ChangeTextProp(std::string(text, written.ptr),
                                  isAI ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    m_DamagePopUp->PlayAnimation();
}

void DismembermentManager::PushAllBody(eBodyPart i_Part, const engine::Vec3& i_Velocity, float i_Damage,
                                       bool i_ChangeFace) {
    if (IsDead()) return;
    if (m_Behaviour) {
        const engine::BehaviourState state = m_Behaviour->State();
        // The state must be read before SetState below, which would make every fighter look as if
        // it were already down.
        if (state == engine::BehaviourState::Unpinned || state == engine::BehaviourState::GetUp) m_PreviousUnpin = true;
        m_Behaviour->SetState(engine::BehaviourState::Unpinned);
    }
    // A fighter already lying or getting up is not thrown again; it only loses health.
    if (!m_PreviousUnpin) {
        for (DismemberedBodyPart* part : m_BodyParts) {
            engine::Rigidbody* body = part->Body();
            if (!body) continue;
            // Old motion is cleared first, so the throw depends on this impulse alone and not on
            // how the limb was moving.
            body->SetVelocity(engine::Vec3(0));
            body->AddForce(i_Velocity, engine::ForceMode::Impulse);
        }
    }
    // Comes after the throw because it may kill the fighter. 20 damage counts as 40 on the head
    // and 20 elsewhere.
    HealthReduction(i_Part == eBodyPart::Head ? i_Damage * 2 : i_Damage, i_ChangeFace);
    m_PreviousUnpin = false;
}

void DismembermentManager::UnPinBody() {
    if (m_Behaviour) m_Behaviour->SetState(engine::BehaviourState::Unpinned);
}

void DismembermentManager::SpillBlood(const engine::Vec3& i_Point) {
    auto* pools = CorvaneSDKSlim::PoolManager::Instance();
    engine::SceneObject* blood = pools ? pools->Dequeue(ePoolType::BloodPop, i_Point) : nullptr;
    if (!blood) return;
    // Tinted before Play, so the first particles already start in this fighter's colour.
    TintBlood(blood);
    if (auto* particles = blood->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

void DismembermentManager::TintBlood(engine::SceneObject* i_Effect) const {
    if (!i_Effect) return;
    const engine::Color bright = ParticleColor(m_BloodColor);
    // The default blood gives about (1, 0.68, 0.10) as the bright colour and (0.62, 0.42, 0.06) as
    // the dark one, with equal alpha.
    const engine::Color dark{bright.r * kBloodShade, bright.g * kBloodShade, bright.b * kBloodShade, bright.a};
    std::vector<engine::ParticleSystem*> systems;
    i_Effect->GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* p : systems) {
        p->Main().startColor = bright;
        p->Main().startColor2 = dark;
    }
}

engine::SceneObject* DismembermentManager::GetRelatedBody(eBodyPart i_Part) const {
    const auto index = static_cast<size_t>(i_Part);
    return index < m_Pieces.size() ? m_Pieces[index] : nullptr;
}

void DismembermentManager::SetBloodColor(const engine::Color& i_Color) {
    m_BloodColor = engine::Color{i_Color.r, i_Color.g, i_Color.b, 255};
}

void DismembermentManager::ResetHealth() {
    // Leaves the limb-loss flags and scales to RestoreBody. IsDead also asks the character, so
    // clearing m_DeathRaised revives the fighter only if the character no longer reports itself
    // dead.
    m_BodyToTotalHealth = kFullHealth;
    m_PreviousUnpin = false;
    m_DeathRaised = false;
}

void DismembermentManager::RestoreBody() {
    // A fighter that burst apart goes back to its pool in pieces; it must start the next attempt whole.
    if (MainBody) MainBody->GetTransform().SetLocalScale(m_MainBodyScale);
    if (m_FracturedBody) m_FracturedBody->Restore();
    // A leftover noLegs or nohands would kill the fighter at its first health step, even with
    // health to spare.
    oneLegged = noLegs = oneHand = nohands = false;
    for (DismemberedBodyPart* part : m_BodyParts) {
        // Undoes what severing switched off; both the object and its collider were disabled.
        part->GetSceneObject().SetActive(true);
        if (part->Col()) part->Col()->SetEnabled(true);
    }
    for (size_t i = 0; i < m_Pieces.size(); ++i)
        if (m_Pieces[i]) m_Pieces[i]->GetTransform().SetLocalScale(m_PieceScales[i]);
}

void DismembermentManager::ChanceFaceWithTexture(const engine::AssetRef& i_Texture) {
    if (m_Character) m_Character->ChangeFace(i_Texture);
}

void DismembermentManager::Reflect(engine::Reflector& r) {
    // Data holds object names under these keys; SetRefs turns them into pointers, so a name
    // changed later has no effect until it runs again.
    r("MainBody", m_MainBodyName);
    r("SpawnAnimal", m_SpawnAnimalName);
    r("m_Dismemberment", m_Dismemberment);
    r("m_BloodColor", m_BloodColor);
    r("goneScale", goneScale);
}
