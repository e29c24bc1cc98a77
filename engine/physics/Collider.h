#pragma once
// Base of the shapes that take part in contacts, triggers and queries. A collider belongs to the
// nearest Rigidbody on its object or above it (all colliders of one body form one compound
// shape); without one it is static. Triggers report overlaps instead of colliding.
//
// Contacts are reported to the components of the collider's object and, when the collider sits
// below its body's object, to the components of the body's object as well.
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/ComponentRegistry.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderNative;

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    virtual ColliderShape Shape() const = 0;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool i_Trigger);
    // Centre of the shape in the object's local space.
    const Vec3& Center() const { return m_Center; }
    void SetCenter(const Vec3& i_Center);
    const PhysicMaterial& Material() const { return m_Material; }
    void SetMaterial(const PhysicMaterial& i_Material);

    // The body this collider is part of, or null (static, or not in a world).
    Rigidbody* AttachedRigidbody() const;

    // Nearest point of the shape (surface or inside) to a world point; the point itself when inside.
    Vec3 ClosestPoint(const Vec3& i_WorldPoint) const;
    // Centre of the shape in world space.
    Vec3 WorldCenter() const;
    // Half extents of the axis-aligned world box around the shape.
    Vec3 WorldHalfExtents() const;

    void Reflect(Reflector& r) override;

    // For the physics layer.
    ColliderNative* Native() const { return m_Native.get(); }
    // Native shape with the object's scale applied; the caller owns it.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& i_Scale) const = 0;
    // Volume with scale applied (shares a body's mass between its colliders).
    virtual float Volume(const Vec3& i_Scale) const = 0;
    // Closest point in the shape's own frame (centre at the origin, scale applied).
    virtual Vec3 ClosestPointLocal(const Vec3& i_Point, const Vec3& i_Scale) const = 0;
    virtual Vec3 HalfExtentsLocal(const Vec3& i_Scale) const = 0;
    // Smallest half dimension (continuous collision uses it).
    virtual float MinHalfExtent(const Vec3& i_Scale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shape fields changed: the world rebuilds the native shape before its next use.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void WorldPoseAndScale(Vec3& o_Center, Quat& o_Rotation, Vec3& o_Scale) const;

    Vec3 m_Center{0};
    bool m_IsTrigger = false;
    PhysicMaterial m_Material;
    PhysicsWorld* m_World = nullptr;
    std::unique_ptr<ColliderNative> m_Native;
};

}  // namespace engine
