/*
 * Bursts at the first accepted contact: a struck body part gets the direct damage, a stuck copy
 * and a blood drip, and fragments scatter whatever was hit. OnCollisionEnter filters the contacts
 * and Action runs the sequence, with the return to the pool as its last step.
 */
#include "weapons/Shuriken.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "weapons/WeaponParameter.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(Shuriken)

void Shuriken::Reflect(engine::Reflector& r) {
    HitterThrowable::Reflect(r);
    r("m_FragmentCount", m_FragmentCount);
    r("m_SpreadValues", m_SpreadValues);
}

void Shuriken::Update() { BurstBound(); }

void Shuriken::OnCollisionEnter(const engine::Collision& i_Collision) {
    // CauseDirectDamage reads the first contact unchecked, so contacts without points are turned
    // away here.
    if (!CanHandleContact() || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    if (IsBurstTag(*i_Collision.sceneObject)) Action(i_Collision);
}

void Shuriken::Action(const engine::Collision& i_Collision) {
    CauseDirectDamage(i_Collision);
    ScreenShake();
    scatter(i_Collision);
    FreezeFrame();
    ActionPerformed();
    returnToQueue();
}

void Shuriken::CauseDirectDamage(const engine::Collision& i_Collision) {
    DismemberedBodyPart* part = DirectDamage(i_Collision);
    // A null part means there is no body to stick in, so the stuck copy and the blood are skipped
    // while Action still scatters the fragments.
    if (!part) return;
    // Must be set before SpawnBloodDrip, which tints the blood by this part.
    m_DummyPart = part;
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    StickShuriken(contact.point, -contact.normal, RelatedBody(part));
    SpawnBloodDrip(contact.point, contact.normal, i_Collision.sceneObject);
}

void Shuriken::scatter(const engine::Collision& i_Collision) {
    ScatterFragments(m_Grenades, ePoolType::ShurikenFragments, m_FragmentCount, m_SpreadValues,
                     m_Parameter().ShurikenFragmentPushForce, i_Collision);
}

void Shuriken::StickShuriken(const Vec3& i_Point, const Vec3& i_Direction, engine::SceneObject* i_Parent) {
    SpawnFacing(ePoolType::ShurikenStickable, i_Point, i_Direction, i_Parent);
}

void Shuriken::SpawnBloodDrip(const Vec3& i_Point, const Vec3& i_Normal, engine::SceneObject* i_Parent) {
    SpawnBlood(ePoolType::BloodDrip, i_Point, i_Normal, i_Parent, m_DummyPart);
}
