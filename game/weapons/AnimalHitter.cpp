/*
 * Carries a thrown animal from flight to one of two ends: a timed burst, or a hand-over to a
 * pooled stuck animal. Update counts the flight, and OnCollisionEnter filters contacts before
 * Action, where a subclass can call KnockAndHold and then HandOver. Both ends return the object to
 * its queue, and Reset clears the timer and the struck list for the next throw. The shared flag
 * m_IsTriggered stops the flight clock.
 */
#include "weapons/AnimalHitter.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/PoolManager.h"
#include "weapons/AnimalHold.h"
#include "weapons/AnimalStickable.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(AnimalHitter)

void AnimalHitter::Reflect(engine::Reflector& r) {
    Throwables::Reflect(r);
    r("m_Stickable", m_Stickable);
    r("m_HitLayer", m_HitLayer);
}

void AnimalHitter::Reset(Character* i_Thrower) {
    Throwables::Reset(i_Thrower);
    m_Timeer = 0;
    m_StruckCharacters.clear();
}

void AnimalHitter::ActionPerformed() { Throwables::ActionPerformed(); }

void AnimalHitter::Update() { CountFlight(); }

void AnimalHitter::CountFlight() {
    // Time before the throw does not count, nor does time after HandOver has set m_IsTriggered.
    if (!m_Thrown || m_IsTriggered) return;
    m_Timeer += engine::Time::DeltaTime();
    if (m_Timeer > kBurstTime) ExplodeAnimal();
}

void AnimalHitter::OnCollisionEnter(const engine::Collision& i_Collision) {
    // Action overrides may use sceneObject and contacts.front() without a test of their own,
    // because both are checked here.
    if (!CanHandleContact() || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    Action(i_Collision);
}

void AnimalHitter::Action(const engine::Collision&) {}

float AnimalHitter::BurstPushForce() const { return m_WeaponParameter().PushForce; }

void AnimalHitter::ExplodeAnimal() {
    // The buffer has two slots and its size is passed along, so one burst blasts at most two
    // colliders; found says how many slots this query filled.
    const int found = engine::Physics::OverlapSphereNonAlloc(GetTransform().Position(), m_WeaponParameter().ExplosionRadius,
                                                             m_DummyColliders.data(),
                                                             static_cast<int>(m_DummyColliders.size()), m_HitLayer);
    PlayVfx(ePoolType::Explosions);
    ScreenShake();
    BlastColliders(m_DummyColliders.data(), found, BurstPushForce());
    ActionPerformed();
    returnToQueue();
}

engine::SceneObject* AnimalHitter::TakeStuckAnimal(const Vec3& i_Point, const Vec3& i_Direction) {
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return nullptr;
    engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(m_Stickable, i_Point);
    if (o && glm::dot(i_Direction, i_Direction) > 1e-12f)
        o->GetTransform().SetRotation(engine::math::LookRotation(i_Direction));
    return o;
}

AnimalStickable* AnimalHitter::StickObject(const Vec3& i_Point, const Vec3& i_Direction, engine::SceneObject*,
                                           DismemberedBodyPart* i_Part) {
    engine::SceneObject* o = TakeStuckAnimal(i_Point, i_Direction);
    if (!o) return nullptr;
    // Levelled: only its heading about the vertical axis is kept, the joint alone holds it.
    const Vec3 f = o->GetTransform().Forward();
    // A forward of (0.6, 0.8, 0) becomes (0.6, 0, 0) here; one pointing straight up has no heading
    // and keeps the rotation from TakeStuckAnimal.
    if (f.x * f.x + f.z * f.z > 1e-12f) o->GetTransform().SetRotation(engine::math::LookRotation(Vec3(f.x, 0, f.z)));
    AnimalStickable* stuck = o->GetComponentInChildren<AnimalStickable>(true);
    if (stuck && i_Part) {
        stuck->SetStickable(i_Part, i_Direction);
        stuck->AssignJointConnectBody(AnimalHold::PartBody(i_Part));
    }
    return stuck;
}

bool AnimalHitter::IsOpponent(const engine::SceneObject& i_Object) const {
    // An empty attacking tag matches nobody, so no object counts as the opponent until the tag is
    // set.
    return !m_AttackingTag.empty() && i_Object.CompareTag(m_AttackingTag);
}

AnimalStickable* AnimalHitter::KnockAndHold(const engine::Collision& i_Collision) {
    m_DummyPart = GetBodyPart(i_Collision.sceneObject);
    if (!m_DummyPart) return nullptr;
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    // Pinned before the push, so the get-up block and the animal hit events are in place when the
    // shove lands.
    AnimalHold::Pin(m_DummyPart);
    AnimalHold::BiteFace(m_DummyPart);
    const ThrowableProperties& stats = m_WeaponParameter();
    // The normal is flipped, then scaled: with normal (0, 0, -1) and PushForce 10 the push is (0,
    // 0, 10).
    PushWholeBody(m_DummyPart, -engine::math::SafeNormalize(contact.normal) * stats.PushForce, stats.Damage, false);
    return StickObject(contact.point, -contact.normal, RelatedBody(m_DummyPart), m_DummyPart);
}

void AnimalHitter::HandOver(AnimalStickable* i_Stuck) {
    m_IsTriggered = true;
    // A stuck animal with a victim switches the turn itself in Release, so the turn is ended here
    // only when there is no such animal.
    if (!i_Stuck || !i_Stuck->HasVictim()) ActionPerformed();
    returnToQueue();
}

void AnimalHitter::LookAlongWall(const Vec3& i_Normal) {
    // Any normal without a Z part leaves the rotation alone, be it a floor's (0, 1, 0) or a
    // sideways (1, 0, 0).
    if (i_Normal.z == 0) return;
    const engine::Quat r = engine::math::LookRotation(i_Normal);
    GetTransform().SetRotation(r);
    if (m_Body) m_Body->Teleport(GetTransform().Position(), r);
}
