#pragma once
// Queries and settings of the current scene's physics world.
//
// Layers are the scene objects' layers (0..31); a layer mask has bit n set for layer n. Which
// layers collide with which is one matrix for every world. Queries hit triggers unless told not to.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kMaxRayDistance = 1.0e5f;

    static Vec3 Gravity();
    static void SetGravity(const Vec3& i_Gravity);

    // Nearest hit along the ray within i_MaxDistance; the direction need not be unit length.
    static bool Raycast(const Vec3& i_Origin, const Vec3& i_Direction, RaycastHit& o_Hit,
                        float i_MaxDistance = kMaxRayDistance, int i_LayerMask = kAllLayers, bool i_HitTriggers = true);
    static bool Raycast(const Vec3& i_Origin, const Vec3& i_Direction, float i_MaxDistance, int i_LayerMask,
                        RaycastHit& o_Hit, bool i_HitTriggers = true);
    static bool Raycast(const Vec3& i_Origin, const Vec3& i_Direction, float i_MaxDistance = kMaxRayDistance,
                        int i_LayerMask = kAllLayers, bool i_HitTriggers = true);
    // Every hit, nearest first (one per collider).
    static std::vector<RaycastHit> RaycastAll(const Vec3& i_Origin, const Vec3& i_Direction,
                                              float i_MaxDistance = kMaxRayDistance, int i_LayerMask = kAllLayers,
                                              bool i_HitTriggers = true);
    // The nearest hits into a caller's buffer; returns how many were written (at most i_Size).
    static int RaycastNonAlloc(const Vec3& i_Origin, const Vec3& i_Direction, RaycastHit* o_Results, int i_Size,
                               float i_MaxDistance = kMaxRayDistance, int i_LayerMask = kAllLayers,
                               bool i_HitTriggers = true);

    // Colliders touching or inside the sphere, nearest surface first (then registration order),
    // into a caller's buffer; returns how many were written (at most i_Size).
    static int OverlapSphereNonAlloc(const Vec3& i_Centre, float i_Radius, Collider** o_Results, int i_Size,
                                     int i_LayerMask = kAllLayers, bool i_HitTriggers = true);
    static std::vector<Collider*> OverlapSphere(const Vec3& i_Centre, float i_Radius, int i_LayerMask = kAllLayers,
                                                bool i_HitTriggers = true);

    // Layer collision matrix (symmetric; every pair collides by default).
    static void IgnoreLayerCollision(int i_LayerA, int i_LayerB, bool i_Ignore = true);
    static bool GetIgnoreLayerCollision(int i_LayerA, int i_LayerB);
    // Layers that collide with a layer, as a mask.
    static int CollisionMask(int i_Layer);
    // Restores the default matrix (tests).
    static void ResetLayerCollisions();
    // Bumped on every change of the matrix (worlds refresh their filters when it moves).
    static int LayerMatrixVersion();

    // Stops contacts between two colliders (and their bodies) until either leaves the world.
    static void IgnoreCollision(Collider& i_A, Collider& i_B, bool i_Ignore = true);
    static bool GetIgnoreCollision(const Collider& i_A, const Collider& i_B);

    // The same queries against a given world.
    static bool Raycast(PhysicsWorld& i_World, const Vec3& i_Origin, const Vec3& i_Direction, RaycastHit& o_Hit,
                        float i_MaxDistance, int i_LayerMask, bool i_HitTriggers);
    static int RaycastNonAlloc(PhysicsWorld& i_World, const Vec3& i_Origin, const Vec3& i_Direction,
                               RaycastHit* o_Results, int i_Size, float i_MaxDistance, int i_LayerMask,
                               bool i_HitTriggers);
    static int OverlapSphereNonAlloc(PhysicsWorld& i_World, const Vec3& i_Centre, float i_Radius,
                                     Collider** o_Results, int i_Size, int i_LayerMask, bool i_HitTriggers);
};

}  // namespace engine
