#pragma once
// A box of the given full size, centred on Center() in the object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    ColliderShape Shape() const override { return ColliderShape::Box; }
    const Vec3& Size() const { return m_Size; }
    void SetSize(const Vec3& i_Size);

    void Reflect(Reflector& r) override;
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& i_Scale) const override;
    float Volume(const Vec3& i_Scale) const override;
    Vec3 ClosestPointLocal(const Vec3& i_Point, const Vec3& i_Scale) const override;
    Vec3 HalfExtentsLocal(const Vec3& i_Scale) const override;
    float MinHalfExtent(const Vec3& i_Scale) const override;

private:
    Vec3 m_Size{1};
};

}  // namespace engine
