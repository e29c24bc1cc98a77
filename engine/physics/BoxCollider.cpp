#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/assets/Reflector.h"
#include "engine/physics/PhysicsNative.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider)

namespace {
// Bullet keeps its collision margin inside the box; a margin above the half extent would turn
// the box inside out, so thin boxes get a thinner margin.
constexpr float kMargin = 0.04f;
}

void BoxCollider::SetSize(const Vec3& i_Size) {
    const Vec3 size = glm::max(glm::abs(i_Size), Vec3(1e-4f));
    if (size == m_Size) return;
    m_Size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& i_Scale) const {
    const Vec3 h = HalfExtentsLocal(i_Scale);
    auto shape = std::make_unique<btBoxShape>(ToBt(h));
    shape->setMargin(std::min(kMargin, 0.5f * std::min({h.x, h.y, h.z})));
    return shape;
}

float BoxCollider::Volume(const Vec3& i_Scale) const {
    const Vec3 s = m_Size * i_Scale;
    return s.x * s.y * s.z;
}

Vec3 BoxCollider::HalfExtentsLocal(const Vec3& i_Scale) const { return glm::max(m_Size * i_Scale * 0.5f, Vec3(1e-5f)); }

float BoxCollider::MinHalfExtent(const Vec3& i_Scale) const {
    const Vec3 h = HalfExtentsLocal(i_Scale);
    return std::min({h.x, h.y, h.z});
}

Vec3 BoxCollider::ClosestPointLocal(const Vec3& i_Point, const Vec3& i_Scale) const {
    const Vec3 h = HalfExtentsLocal(i_Scale);
    return glm::clamp(i_Point, -h, h);
}

void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r("size", m_Size);
    if (r.IsReading()) m_Size = glm::max(glm::abs(m_Size), Vec3(1e-4f));
}

}  // namespace engine
