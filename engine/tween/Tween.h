#pragma once
// The handle of a single tween (made by the Tweens factories), or of any tween or sequence when
// only its control and settings matter.
#include "engine/tween/TweenOptions.h"

namespace engine {

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    Tween(const TweenHandle& i_Handle) : TweenOptions<Tween>(i_Handle) {}
};

}  // namespace engine
