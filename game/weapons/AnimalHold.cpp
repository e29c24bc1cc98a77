/*
 * Finds the fighter behind a body part and applies the effects of an animal's grip to it. Apart
 * from Push and PartBody, which use the part directly, calls walk from the part to its manager,
 * then to the ragdoll behaviour, animator, face or health as needed, and do nothing where a link
 * is null. No state is kept here; Pin and Free are a pair that write the same two ragdoll
 * settings.
 */
#include "weapons/AnimalHold.h"

#include <vector>

#include "combat/AnimatorController.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/animation/Animator.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "framework/GameConfig.h"
#include "weapons/WeaponParameter.h"

namespace {
DismembermentManager* ManagerOf(DismemberedBodyPart* i_Part) { return i_Part ? i_Part->Manager() : nullptr; }

engine::RagdollBehaviour* BehaviourOf(DismemberedBodyPart* i_Part) {
    DismembermentManager* m = ManagerOf(i_Part);
    return m ? m->BehaviourPupper() : nullptr;
}

const WeaponParameter& Weapons() { return CorvaneSDKSlim::GameConfig::Instance()->GamePlay.WeaponParameters; }
}  // namespace

void AnimalHold::Pin(DismemberedBodyPart* i_Part) {
    engine::RagdollBehaviour* b = BehaviourOf(i_Part);
    // Returning here also means the config is read only once a rig has been found.
    if (!b) return;
    b->SetCanGetUp(false);
    b->SetLoseBalanceEvents(ToRigEvents(Weapons().SharkHitEvent));
}

void AnimalHold::Free(DismemberedBodyPart* i_Part) {
    engine::RagdollBehaviour* b = BehaviourOf(i_Part);
    if (!b) return;
    b->SetCanGetUp(true);
    // Sets the configured normal events rather than a set saved by Pin, so a single Free undoes
    // repeated Pins.
    b->SetLoseBalanceEvents(ToRigEvents(Weapons().NormalHitEvent));
}

void AnimalHold::BiteFace(DismemberedBodyPart* i_Part) {
    if (DismembermentManager* m = ManagerOf(i_Part))
        m->ChanceFaceWithTexture(CorvaneSDKSlim::GameConfig::Instance()->GamePlay.AnimalBiteFace);
}

void AnimalHold::CrossFade(DismemberedBodyPart* i_Part, std::string_view i_State) {
    DismembermentManager* m = ManagerOf(i_Part);
    // A null manager yields a null animator, so this one test covers both missing links.
    if (AnimatorController* a = m ? m->AnimController() : nullptr)
        a->CrossFade(engine::Animator::StringToHash(i_State), kCrossFade);
}

void AnimalHold::Health(DismemberedBodyPart* i_Part, float i_Damage, bool i_ChangeFace) {
    if (DismembermentManager* m = ManagerOf(i_Part)) m->HealthReduction(i_Damage, i_ChangeFace);
}

void AnimalHold::Push(DismemberedBodyPart* i_Part, const engine::Vec3& i_Velocity, float i_Damage, bool i_ChangeFace) {
    if (i_Part) i_Part->PushAllBody(i_Velocity, i_Damage, nullptr, i_ChangeFace);
}

engine::SceneObject* AnimalHold::SpawnAnimal(DismemberedBodyPart* i_Part) {
    DismembermentManager* m = ManagerOf(i_Part);
    return m ? m->SpawnAnimal : nullptr;
}

engine::Rigidbody* AnimalHold::PartBody(DismemberedBodyPart* i_Part) { return i_Part ? i_Part->Body() : nullptr; }
