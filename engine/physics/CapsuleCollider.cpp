/*
 * Keeps a capsule's radius, full height and axis, and derives its geometry for a given scale.
 * Scaled turns the fields into a radius and half segment, and the native shape, volume, extents
 * and closest point all start from that pair, so they agree. Setters call ShapeChanged only when
 * the stored value differs.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/physics/PhysicsNative.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider)

void CapsuleCollider::SetRadius(float i_Radius) {
    const float r = std::max(std::fabs(i_Radius), 1e-4f);
    if (r == m_Radius) return;
    m_Radius = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float i_Height) {
    const float h = std::max(std::fabs(i_Height), 0.0f);
    if (h == m_Height) return;
    m_Height = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int i_Axis) {
    const int a = std::clamp(i_Axis, 0, 2);
    if (a == m_Direction) return;
    m_Direction = a;
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vec3& i_Scale, float& o_Radius, float& o_HalfSegment) const {
    const int a = m_Direction;
    // The cross-section must stay round, so the larger scale across the axis sets the radius.
    const float across = std::max(i_Scale[(a + 1) % 3], i_Scale[(a + 2) % 3]);
    o_Radius = std::max(m_Radius * across, 1e-5f);
    // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5; height 0.8 would give -0.1 and is
    // held at 0.
    o_HalfSegment = std::max(m_Height * i_Scale[a] * 0.5f - o_Radius, 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& i_Scale) const {
    float r, hs;
    Scaled(i_Scale, r, hs);
    switch (m_Direction) {
        // Bullet takes the distance between the cap centres, not the full length.
        case 0: return std::make_unique<btCapsuleShapeX>(r, 2 * hs);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, 2 * hs);
        default: return std::make_unique<btCapsuleShape>(r, 2 * hs);
    }
}

float CapsuleCollider::Volume(const Vec3& i_Scale) const {
    float r, hs;
    Scaled(i_Scale, r, hs);
    return math::kPi * r * r * (2 * hs) + 4.0f / 3.0f * math::kPi * r * r * r;
}

Vec3 CapsuleCollider::HalfExtentsLocal(const Vec3& i_Scale) const {
    float r, hs;
    Scaled(i_Scale, r, hs);
    Vec3 h(r);
    h[m_Direction] = hs + r;
    return h;
}

float CapsuleCollider::MinHalfExtent(const Vec3& i_Scale) const {
    float r, hs;
    Scaled(i_Scale, r, hs);
    return r;
}

Vec3 CapsuleCollider::ClosestPointLocal(const Vec3& i_Point, const Vec3& i_Scale) const {
    float r, hs;
    Scaled(i_Scale, r, hs);
    Vec3 axisPoint(0);
    axisPoint[m_Direction] = std::clamp(i_Point[m_Direction], -hs, hs);
    const Vec3 d = i_Point - axisPoint;
    const float len = glm::length(d);
    // Inside points return unchanged, which also avoids dividing by a zero length on the axis.
    return len <= r ? i_Point : axisPoint + d * (r / len);
}

void CapsuleCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r("radius", m_Radius)("height", m_Height)("direction", m_Direction);
    if (r.IsReading()) {
        // Reading bypasses the setters, so their limits are applied here; the direction indexes
        // vectors and must stay 0 to 2.
        m_Radius = std::max(std::fabs(m_Radius), 1e-4f);
        m_Height = std::fabs(m_Height);
        m_Direction = std::clamp(m_Direction, 0, 2);
    }
}

}  // namespace engine
