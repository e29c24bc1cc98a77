/*
 * Sorts contacts by tag: the opponent is struck and the action ends, the arena counts as a bounce
 * and kicks the weapon away, and another weapon counts as a bounce only. Update ends the action
 * when either the time since the first bounce or the whole flight time runs out. ScatterFragments,
 * DirectDamage and BurstBound stand outside this flow, as tools for subclasses that burst into
 * TinyGrenade pieces. Reset zeroes the counters and must precede each throw.
 */
#include "weapons/HitterThrowable.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/PoolManager.h"
#include "weapons/RandomRangeValue.h"
#include "weapons/TinyGrenade.h"
#include "engine/core/Random.h"
#include "services/SoundManager.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(HitterThrowable)

void HitterThrowable::Reset(Character* i_Thrower) {
    Throwables::Reset(i_Thrower);
    m_BounceCount = 0;
    m_Timeer = 0;
    m_FlightTimer = 0;
}

bool HitterThrowable::FlightBoundReached() {
    // Each call adds a frame's time. Update and BurstBound both call this, so a subclass should
    // run only one of them per frame.
    m_FlightTimer += engine::Time::DeltaTime();
    return m_FlightTimer > kFlightFallback;
}

void HitterThrowable::Update() {
    if (!m_Thrown || m_IsTriggered) return;
    // Checked first, so it also caps a bouncing weapon: a first bounce at 1 s ends the action at
    // about 3.5 s, but one at 4 s ends it at 6 s, not 6.5 s.
    if (FlightBoundReached()) {
        ActionPerformed();
        return;
    }
    if (m_BounceCount <= 0) return;
    m_Timeer += engine::Time::DeltaTime();
    if (m_Timeer > kBounceFallback) ActionPerformed();
}

void HitterThrowable::OnCollisionEnter(const engine::Collision& i_Collision) {
    // Action and the helpers it calls take the object and the first contact for granted.
    if (!CanHandleContact() || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    Action(i_Collision);
}

void HitterThrowable::StrikeOpponent(const engine::Collision& i_Collision) {
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    m_DummyPart = GetBodyPart(i_Collision.sceneObject);
    if (m_DummyPart) {
        const Vec3 n = glm::normalize(contact.normal);
        // The unit normal makes PushForce the exact strength of the push, directed against the
        // contact normal.
        HitBodyPart(m_DummyPart, kUnpin, -n * m_WeaponParameter().PushForce, contact.point, this);
    }
    // Hitting the opponent ends the action even if no body part was found to push.
    ActionPerformed();
    PlayVfx(ePoolType::WallHit);
    FreezeFrame();
    ExplosionHaptic();
    CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Hit);
}

void HitterThrowable::Action(const engine::Collision& i_Collision) {
    engine::SceneObject& struck = *i_Collision.sceneObject;
    // With no attacking tag set, nothing counts as the opponent and the contact falls through to
    // the arena and weapon checks.
    if (!m_AttackingTag.empty() && struck.CompareTag(m_AttackingTag)) {
        StrikeOpponent(i_Collision);
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        ++m_BounceCount;
        PlayVfx(ePoolType::WallHit);
        const engine::ContactPoint& contact = i_Collision.contacts.front();
        // The direction runs from the weapon's centre to the contact. On a floor, (0, -0.5, 0)
        // mirrored about (0, 1, 0) becomes (0, 0.5, 0), so the kick is an impulse of 5 straight
        // up, whatever the weapon's size.
        Reflect(contact.point - GetTransform().Position(), contact.normal);
    } else if (struck.CompareTag("Throwable")) {
        ++m_BounceCount;
    }
}

void HitterThrowable::Reflect(const Vec3& i_Direction, const Vec3& i_Normal) {
    if (!m_Body) return;
    const Vec3 r = glm::reflect(i_Direction, i_Normal);
    const float len = glm::length(r);
    if (len < 1e-6f) return;
    m_Body->AddForce(r / len * kReflectImpulse, engine::ForceMode::Impulse);
}

bool HitterThrowable::IsBurstTag(const engine::SceneObject& i_Object) {
    return i_Object.CompareTag("Ground") || i_Object.CompareTag("Obstacle") || i_Object.CompareTag("BodyPart") ||
           i_Object.CompareTag("EnemyBodyPart") || i_Object.CompareTag("Throwable");
}

Vec3 HitterThrowable::RandomSpread(const Vec3& i_Normal, float i_Spread) {
    // Y is tested first, so even a slightly sloped wall is treated as a floor. A wall normal of
    // (0, 0, 1) with spread 0.5 gives (0, 0.5, 1), while a normal along X comes back unchanged.
    // The result is not of unit length; ScatterFragments normalises it.
    if (i_Normal.y != 0) return Vec3(i_Normal.x, i_Normal.y, engine::Random::Range(-1.0f, 1.0f));
    if (i_Normal.z != 0) return Vec3(i_Normal.x, i_Spread, i_Normal.z);
    return i_Normal;
}

void HitterThrowable::ScatterFragments(std::vector<TinyGrenade*>& io_Grenades, ePoolType i_Pool, int i_Count,
                                       const std::vector<float>& i_Spread, const RandomRangeValue& i_Speed,
                                       const engine::Collision& i_Collision) {
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    const Vec3 n = contact.normal;
    io_Grenades.clear();
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return;
    for (int i = 0; i < i_Count; ++i) {
        // Half a unit along the normal keeps the fragments from starting inside the surface.
        engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(i_Pool, contact.point + n * 0.5f);
        TinyGrenade* g = o ? o->GetComponent<TinyGrenade>() : nullptr;
        if (!g) continue;
        g->SetDamage(m_WeaponParameter().Damage);
        io_Grenades.push_back(g);
    }
    // Spread values go by position among the fragments obtained: if the second of three is
    // missing, the third takes i_Spread[1].
    for (size_t i = 0; i < io_Grenades.size(); ++i) {
        // A template short of spread values flings the rest straight off the surface.
        const float s = i < i_Spread.size() ? i_Spread[i] : 0.0f;
        Vec3 v = RandomSpread(n, s);
        const float len = glm::length(v);
        v = len > 1e-6f ? v / len : Vec3(0);
        engine::Rigidbody* b = io_Grenades[i]->Body();
        if (!b) continue;
        // A pooled body may still be moving from its last use; once it is stopped, the velocity
        // added below is all it has.
        b->SetVelocity(Vec3(0));
        b->SetAngularVelocity(Vec3(0));
        b->AddForce(v * i_Speed.RandomValue(), engine::ForceMode::VelocityChange);
        b->AddTorque(Vec3(1, 0, 0) * 10.0f, engine::ForceMode::VelocityChange);
    }
}

DismemberedBodyPart* HitterThrowable::DirectDamage(const engine::Collision& i_Collision) {
    engine::SceneObject& struck = *i_Collision.sceneObject;
    // Returns null without pushing for another tag or when no part is found, so a non-null result
    // means the push was made.
    if (!struck.CompareTag("Player") && !struck.CompareTag("EnemyBodyPart")) return nullptr;
    DismemberedBodyPart* part = GetBodyPart(&struck);
    if (!part) return nullptr;
    const ThrowableProperties& stats = m_WeaponParameter();
    PushWholeBody(part, -i_Collision.contacts.front().normal * stats.PushForce, stats.Damage, true);
    return part;
}

// Unlike Update, this ignores the bounce timer and also returns the weapon to its pool.
void HitterThrowable::BurstBound() {
    // Must come before FlightBoundReached, or time spent before the throw would count as flight.
    if (!m_Thrown || m_IsTriggered) return;
    if (!FlightBoundReached()) return;
    ActionPerformed();
    returnToQueue();
}
