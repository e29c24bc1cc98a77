/*
 * Derives the collision shape, volume, extents and closest point of a sphere from one stored
 * radius and a scale, all through ScaledRadius, so the simulated shape and the analytic answers
 * agree on the size.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/physics/PhysicsNative.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider)

void SphereCollider::SetRadius(float i_Radius) {
    // The radius stays positive: -2 is stored as 2, and 0 as 0.0001.
    const float r = std::max(std::fabs(i_Radius), 1e-4f);
    if (r == m_Radius) return;
    m_Radius = r;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vec3& i_Scale) const {
    // With radius 0.5, a scale of (1, 3, 2) gives 1.5; the floor keeps a zero scale from producing
    // a zero radius.
    return std::max(m_Radius * std::max({i_Scale.x, i_Scale.y, i_Scale.z}), 1e-5f);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& i_Scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(i_Scale));
}

float SphereCollider::Volume(const Vec3& i_Scale) const {
    const float r = ScaledRadius(i_Scale);
    return 4.0f / 3.0f * math::kPi * r * r * r;
}

Vec3 SphereCollider::HalfExtentsLocal(const Vec3& i_Scale) const { return Vec3(ScaledRadius(i_Scale)); }
float SphereCollider::MinHalfExtent(const Vec3& i_Scale) const { return ScaledRadius(i_Scale); }

Vec3 SphereCollider::ClosestPointLocal(const Vec3& i_Point, const Vec3& i_Scale) const {
    const float r = ScaledRadius(i_Scale);
    const float d = glm::length(i_Point);
    // The division is reached only when d exceeds the positive r, so a point at the centre cannot
    // divide by zero.
    return d <= r ? i_Point : i_Point * (r / d);
}

void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r("radius", m_Radius);
    // Reading writes the field directly and bypasses SetRadius, so its clamp is repeated here.
    if (r.IsReading()) m_Radius = std::max(std::fabs(m_Radius), 1e-4f);
}

}  // namespace engine
