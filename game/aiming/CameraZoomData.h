#pragma once
// One pinch-zoom channel: how far a pinch moves it and the range it stays in.
#include "engine/core/Math.h"

namespace engine {
class Reflector;
}

struct CameraZoomData {
    float Sensitivity = 0;
    engine::Vec2 Limits{0, 0};  // min then max

    void Reflect(engine::Reflector& r);
};
