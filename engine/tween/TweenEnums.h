#pragma once
// The small enumerations of the tweening engine, readable from data by name.
#include "engine/assets/EnumNames.h"

namespace engine {

// When a tween advances: with the normal update, after LateUpdate, in the fixed step, or only when
// its owner calls TweenEngine::Update(TweenUpdate::Manual, ...).
enum class TweenUpdate { Normal, Late, Fixed, Manual };

// What a loop does at its end: start over, play back towards the start, or start over from the
// end value (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween reaches Euler angles:
//   Fast          the shortest way to the target orientation;
//   FastBeyond360 the angles themselves are interpolated, so 720 spins twice;
//   WorldAxisAdd  the angles are added about the world axes;
//   LocalAxisAdd  the angles are added about the object's own axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TweenUpdate, Normal, Late, Fixed, Manual)
ENGINE_ENUM_NAMES(engine::LoopType, Restart, Yoyo, Incremental)
ENGINE_ENUM_NAMES(engine::RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd)
