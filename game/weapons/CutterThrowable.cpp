/*
 * Handles a thrown blade from release to its last contact. Reset clears the touch count and timer,
 * AddTorque fixes the starting pose, and from then on Update and OnCollisionEnter compete to end
 * the throw through ActionPerformed. A body hit ends it at once, while arena and weapon contacts
 * are counted in m_Touches until the limit. m_DummyPart is set by the body branch and read later
 * by BloodSpill, so it must be assigned before any blood is spawned.
 */
#include "weapons/CutterThrowable.h"

#include "damage/DismemberedBodyPart.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "services/SoundManager.h"

using engine::Vec3;

ENGINE_REGISTER_COMPONENT(CutterThrowable)

void CutterThrowable::Reflect(engine::Reflector& r) {
    Throwables::Reflect(r);
    r("m_CanStick", m_CanStick);
}

void CutterThrowable::Reset(Character* i_Thrower) {
    Throwables::Reset(i_Thrower);
    m_Touches = 0;
    m_Timer = 0;
}

void CutterThrowable::AddTorque(const Vec3& i_Direction) {
    // Every blade leaves the hand in the same orientation.
    GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
    // Gives the rigid body the same pose as the transform before the base class adds its torque.
    if (m_Body) m_Body->Teleport(GetTransform().Position(), GetTransform().Rotation());
    Throwables::AddTorque(i_Direction);
}

void CutterThrowable::Update() {
    if (!m_Thrown || m_IsTriggered) return;
    m_Timer += engine::Time::DeltaTime();
    if (m_Timer > kFallbackTime) ActionPerformed();
}

void CutterThrowable::OnCollisionEnter(const engine::Collision& i_Collision) {
    // The contact list is checked here because the code below reads its first entry.
    if (!CanHandleContact() || !i_Collision.sceneObject || i_Collision.contacts.empty()) return;
    engine::SceneObject& struck = *i_Collision.sceneObject;
    const engine::ContactPoint& contact = i_Collision.contacts.front();
    if (struck.CompareTag("BodyPart") || struck.CompareTag("EnemyBodyPart")) {
        m_DummyPart = GetBodyPart(&struck);
        if (m_DummyPart) {
            const Vec3 point = contact.point;
            const Vec3 n = glm::normalize(contact.normal);
            // Dropping x keeps the push in the YZ plane. A normal of (0.6, 0, 0.8) becomes (0, 0,
            // 0.8), and with PushForce 10 the force is (0, 0, -10). A normal purely along x leaves
            // no length to divide by, so the force is zero.
            const Vec3 p(0, n.y, n.z);
            const Vec3 w = GetTransform().Position();
            const float pl = glm::length(p);
            const Vec3 force = pl > 1e-6f ? -(p / pl) * m_WeaponParameter().PushForce : Vec3(0);
            HitBodyPart(m_DummyPart, kUnpin, force, point, this);
            // The offset keeps its length, so distance counts as well as angle: a contact 0.2
            // units straight behind the centre gives -0.2 and passes, one 0.5 units behind gives
            // -0.5 and fails.
            if (IsObjectFacingForward(point - w)) {
                engine::SceneObject* piece = RelatedBody(m_DummyPart);
                BloodSpill(point, contact.normal, piece);
                StickObject(point, -p, piece);
            }
            SpawnBlood(ePoolType::BloodSplat, point, contact.normal, nullptr, m_DummyPart);
            ChangeCharacterFace();
        }
        // Reached even when no body part was found on the struck object, so any tagged body
        // contact uses up the blade.
        SuccessfulHitHaptic();
        CorvaneSDKSlim::SoundManager::PlayIfPresent(CorvaneSDKSlim::SoundManager::eGameSound::Hit);
        ActionPerformed();
        m_IsTriggered = true;
        return;
    }
    if (struck.CompareTag("Obstacle") || struck.CompareTag("Ground") || struck.CompareTag("Throwable")) {
        // Checked before counting: the first four touches raise m_Touches from 0 to 4 and show an
        // effect each, the next one ends the throw without one.
        if (m_Touches >= kMaxTouches) {
            ActionPerformed();
            m_IsTriggered = true;
        } else {
            ++m_Touches;
            HitVFX(contact.point);
        }
    }
}

void CutterThrowable::HitVFX(const Vec3& i_Point) { SpawnFacing(ePoolType::WallHit, i_Point, Vec3(0), nullptr); }

bool CutterThrowable::IsObjectFacingForward(const Vec3& i_Direction) const {
    return glm::dot(i_Direction, GetTransform().Forward()) > kFacingDot;
}

// The contact point is ignored: the blade is not moved to it, only parented and turned. The body
// and collider are dealt with before parenting, so that physics does not work against the parent's
// motion. A zero direction, which a normal along x produces, leaves the rotation as it is.
void CutterThrowable::StickObject(const Vec3&, const Vec3& i_Direction, engine::SceneObject* i_Parent) {
    if (!m_CanStick) return;
    DestoryBody();
    EnableCollider(false);
    if (i_Parent) GetSceneObject().SetParent(i_Parent, true);
    if (glm::dot(i_Direction, i_Direction) > 1e-12f) GetTransform().SetRotation(engine::math::LookRotation(i_Direction));
}

void CutterThrowable::BloodSpill(const Vec3& i_Point, const Vec3& i_Normal, engine::SceneObject* i_Parent) {
    SpawnBlood(ePoolType::BloodDrip, i_Point, i_Normal, i_Parent, m_DummyPart);
}
