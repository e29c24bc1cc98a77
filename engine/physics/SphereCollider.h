/*
 * Declares a collider whose only added state is the unscaled radius; the size-dependent overrides
 * take the scale as an argument, so no scaled value is stored that could go stale.
 */
#pragma once
// A sphere centred on Center(); a non-uniform scale uses its largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    ColliderShape Shape() const override { return ColliderShape::Sphere; }
    float Radius() const { return m_Radius; }
    void SetRadius(float i_Radius);

    void Reflect(Reflector& r) override;
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& i_Scale) const override;
    float Volume(const Vec3& i_Scale) const override;
    Vec3 ClosestPointLocal(const Vec3& i_Point, const Vec3& i_Scale) const override;
    Vec3 HalfExtentsLocal(const Vec3& i_Scale) const override;
    float MinHalfExtent(const Vec3& i_Scale) const override;

private:
    float ScaledRadius(const Vec3& i_Scale) const;
    // SetRadius and a reading Reflect keep this at 1e-4 or more.
    float m_Radius = 0.5f;
};

}  // namespace engine
