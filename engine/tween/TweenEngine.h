#pragma once
// The tweening engine: pooled tweens and sequences advanced by the application each frame.
#include <cstddef>

namespace engine {

// When a tween advances: with the normal update, after LateUpdate, or in the fixed step.
enum class TweenUpdate { Normal, Late, Fixed, Manual };

class TweenEngine {
public:
    static TweenEngine& Get();
    // Advances every tween of that update kind; unscaled tweens take i_UnscaledDelta.
    void Update(TweenUpdate i_Kind, float i_ScaledDelta, float i_UnscaledDelta);
    size_t ActiveCount() const { return 0; }
};

}  // namespace engine
