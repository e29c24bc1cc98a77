/*
 * Adds a feather trail to the thrown animal and decides what its contacts do. Reset takes feathers
 * from the pool and silences them, Throw plays them, ActionPerformed stops them and returnToQueue
 * detaches them. Striking the opponent runs KnockAndHold and then HandOver, which call back into
 * the StickObject and returnToQueue overrides here.
 */
#include "weapons/ChickenThrowable.h"

#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/PoolManager.h"
#include "weapons/AnimalHold.h"
#include "weapons/AnimalStickable.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(ChickenThrowable)

void ChickenThrowable::Reset(Character* i_Thrower) {
    AnimalHitter::Reset(i_Thrower);
    // A chicken put back in the hand without being thrown keeps the feathers it has.
    if (m_Feathers && m_Feathers->GetSceneObject().Parent() == &GetSceneObject()) return;
    m_Feathers = nullptr;
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return;
    engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::FlyFeathers, GetTransform().Position());
    if (!o) return;
    o->SetParent(&GetSceneObject(), true);
    m_Feathers = o->GetComponentInChildren<engine::ParticleSystem>(true);
    // Stopped and cleared so that no feathers show before Throw plays them.
    if (m_Feathers) m_Feathers->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

void ChickenThrowable::Throw() {
    AnimalHitter::Throw();
    if (m_Feathers) m_Feathers->Play(true);
}

void ChickenThrowable::ReleaseParent() { GetTransform().SetParent(nullptr, true); }

void ChickenThrowable::AddTorque(const Vec3&) {}

void ChickenThrowable::Action(const engine::Collision& i_Collision) {
    engine::SceneObject& struck = *i_Collision.sceneObject;
    if (IsOpponent(struck)) {
        // KnockAndHold may return null; HandOver accepts that and ends the turn itself.
        HandOver(KnockAndHold(i_Collision));
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        // Ground and obstacles only turn the chicken; the flight clock runs on until the burst.
        LookAlongWall(i_Collision.contacts.front().normal);
    }
}

void ChickenThrowable::ActionPerformed() {
    if (m_Feathers) m_Feathers->Stop(true);
    AnimalHitter::ActionPerformed();
}

void ChickenThrowable::returnToQueue() {
    // The feathers stay behind to finish; the pools take them back at the next reset.
    if (m_Feathers) m_Feathers->GetSceneObject().SetParent(nullptr, true);
    // Forgotten once detached, so the next Reset takes feathers from the pool again instead of
    // driving an effect the chicken no longer owns.
    m_Feathers = nullptr;
    AnimalHitter::returnToQueue();
}

AnimalStickable* ChickenThrowable::StickObject(const Vec3& i_Point, const Vec3& i_Direction, engine::SceneObject*,
                                               DismemberedBodyPart* i_Part) {
    // The base's levelling is left out, so the chicken keeps its tilt: a direction of (0.6, 0.8,
    // 0) is used as it is, not flattened to (0.6, 0, 0).
    engine::SceneObject* o = TakeStuckAnimal(i_Point, i_Direction);
    AnimalStickable* stuck = o ? o->GetComponentInChildren<AnimalStickable>(true) : nullptr;
    if (stuck && i_Part) {
        stuck->SetStickable(i_Part, i_Direction);
        stuck->AssignJointConnectBody(AnimalHold::PartBody(i_Part));
    }
    return stuck;
}
