/*
 * Captures a set of rigid pieces once, throws them on demand and shrinks them away, so that one
 * object can break many times. Awake records each piece's local pose, ResetBodies puts it back,
 * and either fracture call switches the container on, adds impulses and schedules ScaleReductions.
 * A caller that reuses the object should call ResetBodies first, because the throw itself neither
 * moves the pieces back nor restores their scale.
 */
#include "damage/Fracture.h"

#include "engine/core/Random.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(Fracture)

void Fracture::Awake() {
    engine::SceneObject& o = GetSceneObject();
    m_Container = o.ChildCount() > 0 ? &o.GetChild(0)->GetTransform() : nullptr;
    m_Bodies.clear();
    if (m_Container) m_Container->Object().GetComponentsInChildren(m_Bodies, true);
    // The template's placement of each piece is where a reused fracture starts again.
    m_OriginalPositions.clear();
    m_OriginalRotations.clear();
    // The pose lists run parallel to m_Bodies; ResetBodies pairs them by index, so their order and
    // length must stay the same.
    for (engine::Rigidbody* b : m_Bodies) {
        m_OriginalPositions.push_back(b->GetTransform().LocalPosition());
        m_OriginalRotations.push_back(b->GetTransform().LocalRotation());
    }
}

void Fracture::OnDisable() {
    // Back in its pool: a shrink still due would hit the pieces of the next break.
    CancelInvoke("ScaleReductions");
    engine::TweenEngine::Get().Kill(this);
}

void Fracture::ResetBodies() {
    CancelInvoke("ScaleReductions");
    engine::TweenEngine::Get().Kill(this);
    if (m_Container) m_Container->Object().SetActive(false);
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        engine::Rigidbody* b = m_Bodies[i];
        b->SetVelocity(engine::Vec3(0));
        b->SetAngularVelocity(engine::Vec3(0));
        engine::Transform& t = b->GetTransform();
        t.SetLocalPosition(m_OriginalPositions[i]);
        t.SetLocalRotation(m_OriginalRotations[i]);
        // The last shrink may have left the piece at scale 0, where it would not be seen.
        t.SetLocalScale(engine::Vec3(1));
    }
}

void Fracture::ObjectFracture(float i_Force, const engine::Vec3& i_HitPoint) {
    if (m_Container) m_Container->Object().SetActive(true);
    for (engine::Rigidbody* b : m_Bodies)
        b->AddExplosionForce(i_Force, i_HitPoint, kExplosionRadius, 0, engine::ForceMode::Impulse);
    Invoke("ScaleReductions", kShrinkDelay, [this] { ScaleReductions(); });
}

void Fracture::ObjectFractureRandom(float i_Force) {
    if (m_Container) m_Container->Object().SetActive(true);
    for (engine::Rigidbody* b : m_Bodies) {
        // One draw per axis, in x, y, z order, so a replay scatters the same way.
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float y = engine::Random::Range(-1.0f, 1.0f);
        const float z = engine::Random::Range(-1.0f, 1.0f);
        // With a force of 30, a draw of (0.5, -1, 0) gives the impulse (15, -30, 0).
        b->AddForce(engine::Vec3(x, y, z) * i_Force, engine::ForceMode::Impulse);
    }
    Invoke("ScaleReductions", kShrinkDelay, [this] { ScaleReductions(); });
}

void Fracture::ScaleReductions() {
    // Tagging each tween with this object lets Kill(this) in OnDisable and ResetBodies stop them
    // all.
    for (engine::Rigidbody* b : m_Bodies) engine::Tweens::Scale(b->GetTransform(), 0.0f, kShrinkDuration).SetTarget(this);
}

void Fracture::SetContainerScale(const engine::Vec3& i_Scale) {
    if (m_Container) m_Container->SetLocalScale(i_Scale);
}
