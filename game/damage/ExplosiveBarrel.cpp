/*
 * Turns a body contact, or an Explode call with a body part in range, into one blast: play the
 * effects, swap the barrel for pooled pieces, throw the struck fighter, switch the barrel off.
 * Both entry points run the same helpers and end in Disarm, whose m_IsTriggered flag keeps later
 * contacts out. Damage comes from the base class's table lookup, and the pieces come from the pool
 * as a Fracture, which Break resets before throwing.
 */
#include "damage/ExplosiveBarrel.h"

#include <array>

#include "aiming/CameraShake.h"
#include "aiming/VostraFreezeFrame.h"
#include "aiming/VostraTimeManager.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/Fracture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/Managers.h"
#include "framework/PoolManager.h"
#include "services/HapticManager.h"

ENGINE_REGISTER_COMPONENT(ExplosiveBarrel)

void ExplosiveBarrel::OnCollisionEnter(const engine::Collision& i_Collision) {
    // Only bodies set it off; a weapon bouncing off it does nothing.
    if (m_IsTriggered || !i_Collision.sceneObject || !IsBodyTag(*i_Collision.sceneObject)) return;
    if (DismemberedBodyPart* part = StruckPart(i_Collision)) {
        PlayEffect();
        // A collision reported without contact points puts the explosion at the barrel's own
        // position.
        PlayVFX(i_Collision.ContactCount() > 0 ? i_Collision.GetContact(0).point : GetTransform().Position());
        Break();
        part->PushAllBody(engine::math::kUp * kContactLift, static_cast<float>(Damage()), nullptr, true);
    }
    Disarm();
}

// Both arguments are ignored; the barrel looks for a body part itself. The buffer holds one
// collider, so at most one part within 1.2 units is thrown, and when none is found the barrel is
// left as it was.
void ExplosiveBarrel::Explode(float, const engine::Vec3&) {
    std::array<engine::Collider*, 1> found{};
    const int count = engine::Physics::OverlapSphereNonAlloc(GetTransform().Position(), kExplodeRadius, found.data(),
                                                             static_cast<int>(found.size()), kBodyPartMask);
    DismemberedBodyPart* part = count > 0 ? found[0]->GetComponent<DismemberedBodyPart>() : nullptr;
    if (!part) return;
    PlayVFX(GetTransform().Position());
    PlayEffect();
    Break();
    part->PushAllBody(engine::math::kUp * kExplodeLift, static_cast<float>(Damage()), nullptr, true);
    Disarm();
}

void ExplosiveBarrel::PlayVFX(const engine::Vec3& i_Point) {
    auto* pools = CorvaneSDKSlim::PoolManager::Instance();
    engine::SceneObject* vfx = pools ? pools->Dequeue(ePoolType::Explosions, i_Point) : nullptr;
    if (!vfx) return;
    if (auto* particles = vfx->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

void ExplosiveBarrel::PlayEffect() {
    if (!VostraFreezeFrame::IsInstanceNull()) VostraFreezeFrame::Instance()->FreezeFrame();
    VostraTimeManager::SlowWithDuration();
    if (!CameraShake::IsInstanceNull()) CameraShake::Instance()->PlayCamShake();
    auto* managers = CorvaneSDKSlim::Managers::Instance();
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    if (managers && managers->HapticManager && config) managers->HapticManager->Haptic(config->GamePlay.BombHit, false, true);
}

void ExplosiveBarrel::Break() {
    auto* pools = CorvaneSDKSlim::PoolManager::Instance();
    engine::SceneObject* broken = pools ? pools->Dequeue(ePoolType::FracturedBarrel, GetTransform().Position()) : nullptr;
    Fracture* fracture = broken ? broken->GetComponent<Fracture>() : nullptr;
    if (!fracture) return;
    // A pooled fracture may still carry the last break's speeds, shrunken scale and pending
    // shrink. Clearing them has to come before the throw, since ResetBodies zeroes velocities and
    // cancels the shrink that ObjectFractureRandom schedules.
    fracture->ResetBodies();
    if (fracture->Container()) fracture->Container()->SetRotation(GetTransform().Rotation());
    fracture->ObjectFractureRandom(kFractureForce);
}

void ExplosiveBarrel::Disarm() {
    m_IsTriggered = true;
    GetSceneObject().SetActive(false);
}
