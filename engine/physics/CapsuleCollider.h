#pragma once
// A capsule along one local axis (direction 0 = X, 1 = Y, 2 = Z). Height is the full length,
// caps included; a height below two radii gives a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    ColliderShape Shape() const override { return ColliderShape::Capsule; }
    float Radius() const { return m_Radius; }
    void SetRadius(float i_Radius);
    float Height() const { return m_Height; }
    void SetHeight(float i_Height);
    int Direction() const { return m_Direction; }
    void SetDirection(int i_Axis);

    void Reflect(Reflector& r) override;
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& i_Scale) const override;
    float Volume(const Vec3& i_Scale) const override;
    Vec3 ClosestPointLocal(const Vec3& i_Point, const Vec3& i_Scale) const override;
    Vec3 HalfExtentsLocal(const Vec3& i_Scale) const override;
    float MinHalfExtent(const Vec3& i_Scale) const override;

private:
    // Scaled radius and half length of the straight part.
    void Scaled(const Vec3& i_Scale, float& o_Radius, float& o_HalfSegment) const;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

}  // namespace engine
