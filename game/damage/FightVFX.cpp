/*
 * Tracks the fighters inside a trigger volume, takes health from them on a shared timer, and
 * returns itself to the pool. OnEnable resets the timer and the list and schedules ReturnToPool;
 * OnDisable cancels that call, so a cloud put away early leaves no return pending. Enter and exit
 * keep m_Controllers up to date, and OnTriggerStay only hurts a fighter found there. FighterOf
 * turns a collider into its fighter for all three.
 */
#include "damage/FightVFX.h"

#include <algorithm>

#include "combat/AnimatorController.h"
#include "combat/Character.h"
#include "damage/DismembermentManager.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/GameplayController.h"
#include "framework/PoolManager.h"
#include "framework/eTags.h"

ENGINE_REGISTER_COMPONENT(FightVFX)

void FightVFX::Awake() { m_Particle = GetComponentInChildren<engine::ParticleSystem>(true); }

void FightVFX::OnEnable() {
    m_HitTimer = 0;
    m_Controllers.clear();
    const float duration = m_Particle ? m_Particle->Main().duration : 1.0f;
    // An effect of 3 s is returned after 2 s; one of 1 s or less, or a missing particle system,
    // which counts as 1 s, gives a delay of 0.
    Invoke(kReturnCall, std::max(0.0f, duration - 1.0f), [this] { ReturnToPool(); });
}

void FightVFX::OnDisable() {
    CancelInvoke(kReturnCall);
    m_Controllers.clear();
}

AnimatorController* FightVFX::FighterOf(engine::Collider& i_Other) {
    if (!i_Other.GetSceneObject().CompareTag(Tags::Player)) return nullptr;
    if (AnimatorController* c = i_Other.GetComponentInParent<AnimatorController>()) return c;
    // The animator wrapper sits on the fighter's root, beside the rig's bodies.
    engine::SceneObject* root = &i_Other.GetSceneObject();
    while (root->Parent()) root = root->Parent();
    return root->GetComponentInChildren<AnimatorController>(true);
}

void FightVFX::OnTriggerEnter(engine::Collider& i_Other) {
    AnimatorController* fighter = FighterOf(i_Other);
    if (fighter && std::find(m_Controllers.begin(), m_Controllers.end(), fighter) == m_Controllers.end())
        m_Controllers.push_back(fighter);
}

void FightVFX::OnTriggerExit(engine::Collider& i_Other) {
    AnimatorController* fighter = FighterOf(i_Other);
    // For a collider that is no fighter this looks for null, which is never stored, so nothing is
    // erased.
    m_Controllers.erase(std::remove(m_Controllers.begin(), m_Controllers.end(), fighter), m_Controllers.end());
}

void FightVFX::OnTriggerStay(engine::Collider& i_Other) {
    if (!i_Other.GetSceneObject().CompareTag(Tags::Player)) return;
    // Every tagged collider's call adds a whole fixed step, so two of them inside at once fill the
    // timer twice as fast.
    m_HitTimer += engine::Time::FixedDeltaTime();
    if (m_HitTimer <= m_HitTime) return;
    AnimatorController* fighter = FighterOf(i_Other);
    if (fighter && std::find(m_Controllers.begin(), m_Controllers.end(), fighter) != m_Controllers.end())
        if (Character* c = fighter->GetCharacter(); c && c->DismemberedManager())
            c->DismemberedManager()->HealthReduction(kDamage, true);
    m_HitTimer = 0;
}

void FightVFX::ReturnToPool() {
    if (GameplayController* turns = GameplayController::Instance()) turns->SetNextTurnDelay();
    if (CorvaneSDKSlim::PoolManager* pools = CorvaneSDKSlim::PoolManager::Instance())
        pools->Queue(ePoolType::FightVFX, &GetSceneObject());
    else
        GetSceneObject().SetActive(false);
}

void FightVFX::Reflect(engine::Reflector& r) { r("m_HitTime", m_HitTime); }
