#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values are
// derived through the parent chain on demand; setting a world value converts it to local.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& i_Owner) : m_Owner(i_Owner) {}

    SceneObject& Object() const { return m_Owner; }
    Transform* Parent() const;

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vec3& p) { m_LocalPosition = p; }
    void SetLocalRotation(const Quat& r) { m_LocalRotation = glm::normalize(r); }
    void SetLocalScale(const Vec3& s) { m_LocalScale = s; }
    Vec3 LocalEulerAngles() const { return math::ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(const Vec3& d) { SetLocalRotation(math::Euler(d)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    Vec3 EulerAngles() const { return math::ToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& d) { SetRotation(math::Euler(d)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& r);

    Vec3 Forward() const { return Rotation() * math::kForward; }
    Vec3 Up() const { return Rotation() * math::kUp; }
    Vec3 Right() const { return Rotation() * math::kRight; }

    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return Rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(Rotation()) * d; }

    void Translate(const Vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(const Vec3& eulerDegrees) { SetLocalRotation(m_LocalRotation * math::Euler(eulerDegrees)); }
    void LookAt(const Vec3& worldTarget, const Vec3& up = math::kUp);

    // Hierarchy shortcuts (the hierarchy itself lives on SceneObject).
    size_t ChildCount() const;
    Transform* GetChild(size_t i) const;
    // Direct child by name, or a '/'-separated path of names.
    Transform* Find(std::string_view i_Path) const;
    void SetParent(Transform* i_Parent, bool i_WorldPositionStays = true);

private:
    SceneObject& m_Owner;
    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation{1, 0, 0, 0};
    Vec3 m_LocalScale{1};
};

}  // namespace engine
