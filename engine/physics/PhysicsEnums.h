#pragma once
// Small value types of the rigid-body layer, with names for data files.
#include "engine/assets/EnumNames.h"

namespace engine {

// How a force or torque given to a body is interpreted.
enum class ForceMode {
    Force,           // newtons, spread over the next step (mass matters)
    Acceleration,    // metres per second squared over the next step (mass ignored)
    Impulse,         // newton-seconds at once (mass matters)
    VelocityChange,  // metres per second at once (mass ignored)
};

// Axes a body may not move along or turn about, as bits: 114 freezes X position and every
// rotation; 118 also Y position. Frozen axes are world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAny(RigidbodyConstraints a, RigidbodyConstraints bits) { return (a & bits) != RigidbodyConstraints::None; }

enum class CollisionDetectionMode {
    Discrete,    // contacts found at each step's poses; small fast bodies can pass thin walls
    Continuous,  // the body's sweep between steps is tested too (swept sphere)
};

enum class RigidbodyInterpolation {
    None,         // the transform shows the pose of the last step
    Interpolate,  // the transform shows a blend of the last two steps' poses between steps
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ForceMode, Force, Acceleration, Impulse, VelocityChange)
ENGINE_ENUM_NAMES(engine::RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX,
                  FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll)
ENGINE_ENUM_NAMES(engine::CollisionDetectionMode, Discrete, Continuous)
ENGINE_ENUM_NAMES(engine::RigidbodyInterpolation, None, Interpolate)
