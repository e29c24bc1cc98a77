/*
 * Links a collider component to its scene's physics world and answers geometric questions in world
 * space. Enabling registers it and disabling unregisters it; changes to centre, trigger flag or
 * material go to the world through ShapeChanged. The world-space queries build a pose from the
 * transform, then leave the shape-specific part to the derived class's local methods.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

Collider::Collider() : m_Native(std::make_unique<ColliderNative>()) { m_Native->component = this; }

Collider::~Collider() {
    if (m_World && m_Native->id != 0) m_World->Unregister(*this);
}

void Collider::OnEnable() {
    m_World = &PhysicsWorld::Get(GetScene());
    m_World->Register(*this);
}

void Collider::OnDisable() {
    if (m_World) m_World->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (m_World) m_World->ShapeChanged(*this);
}

void Collider::SetIsTrigger(bool i_Trigger) {
    if (m_IsTrigger == i_Trigger) return;
    m_IsTrigger = i_Trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vec3& i_Center) {
    if (m_Center == i_Center) return;
    m_Center = i_Center;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& i_Material) {
    if (m_Material == i_Material) return;
    m_Material = i_Material;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (m_Native->id == 0) return nullptr;
    // Body membership is settled lazily, so pending changes are flushed before the cached body is
    // read.
    if (m_World && (!m_Native->resolved || m_World->GetImpl().membershipDirty)) m_World->Flush();
    return m_Native->attached;
}

void Collider::WorldPoseAndScale(Vec3& o_Center, Quat& o_Rotation, Vec3& o_Scale) const {
    Vec3 p;
    WorldPose(GetSceneObject(), p, o_Rotation);
    o_Scale = GetTransform().LossyScale();
    // The signed scale mirrors the centre offset; only afterwards is the scale made positive,
    // because the shape methods need sizes.
    o_Center = p + o_Rotation * (o_Scale * m_Center);
    o_Scale = glm::abs(o_Scale);
}

Vec3 Collider::ClosestPoint(const Vec3& i_WorldPoint) const {
    Vec3 c, s;
    Quat q;
    WorldPoseAndScale(c, q, s);
    const Vec3 local = glm::inverse(q) * (i_WorldPoint - c);
    return c + q * ClosestPointLocal(local, s);
}

Vec3 Collider::WorldCenter() const {
    Vec3 c, s;
    Quat q;
    WorldPoseAndScale(c, q, s);
    return c;
}

Vec3 Collider::WorldHalfExtents() const {
    Vec3 c, s;
    Quat q;
    WorldPoseAndScale(c, q, s);
    const Vec3 h = HalfExtentsLocal(s);
    const glm::mat3 m = glm::mat3_cast(q);
    Vec3 out(0);
    // m[j][i] is component i of rotated local axis j. Half extents (1, 2, 3) turned 90 degrees
    // about Z become (2, 1, 3).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i] += std::fabs(m[j][i]) * h[j];
    return out;
}

void Collider::Reflect(Reflector& r) {
    bool enabled = IsEnabled();
    r("center", m_Center)("isTrigger", m_IsTrigger)("material", m_Material)("enabled", enabled);
    if (r.IsReading()) SetEnabled(enabled);
}

}  // namespace engine
