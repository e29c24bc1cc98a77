/*
 * Derives world values on demand by recursing through the owner's parents, and turns world values
 * back into local ones in the setters. No result is cached here, so a moved parent shows at once
 * in its descendants, and each query costs time in proportion to depth.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* p = m_Owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Mat4 Transform::LocalToWorld() const {
    Mat4 local = math::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    Transform* p = Parent();
    // The parent stands on the left, so a point goes through the local transform first.
    return p ? p->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

Quat Transform::Rotation() const {
    Transform* p = Parent();
    // Normalised so rounding in a long chain does not drift from unit length.
    return p ? glm::normalize(p->Rotation() * m_LocalRotation) : m_LocalRotation;
}

Vec3 Transform::LossyScale() const {
    Transform* p = Parent();
    // Multiplies per axis, 2 times 3 giving 6, and ignores rotation between levels.
    return p ? p->LossyScale() * m_LocalScale : m_LocalScale;
}

void Transform::SetPosition(const Vec3& p) {
    Transform* parent = Parent();
    m_LocalPosition = parent ? parent->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const Quat& r) {
    Transform* parent = Parent();
    // Cancels the parent's rotation, so Rotation() then yields r.
    m_LocalRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& r) {
    SetPosition(p);
    SetRotation(r);
}

// A w of 1 makes the translation apply.
Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(LocalToWorld() * Vec4(p, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocal() * Vec4(p, 1.0f)); }

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    Vec3 d = worldTarget - Position();
    // A target at this position gives no direction, so the rotation is kept.
    if (glm::length(d) > math::kEpsilon) SetRotation(math::LookRotation(d, up));
}

size_t Transform::ChildCount() const { return m_Owner.ChildCount(); }

Transform* Transform::GetChild(size_t i) const {
    SceneObject* c = m_Owner.GetChild(i);
    return c ? &c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view i_Path) const {
    const SceneObject* at = &m_Owner;
    // For "Arm/Hand" this steps to child "Arm", then to its child "Hand". A missing step makes the
    // result null.
    while (!i_Path.empty() && at) {
        size_t slash = i_Path.find('/');
        std::string_view head = i_Path.substr(0, slash);
        at = at->FindChild(head);
        i_Path = slash == std::string_view::npos ? std::string_view{} : i_Path.substr(slash + 1);
    }
    // An empty path never leaves the owner and also gives null.
    return at && at != &m_Owner ? &const_cast<SceneObject*>(at)->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* i_Parent, bool i_WorldPositionStays) {
    m_Owner.SetParent(i_Parent ? &i_Parent->Object() : nullptr, i_WorldPositionStays);
}

}  // namespace engine
