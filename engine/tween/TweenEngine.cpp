#include "engine/tween/TweenEngine.h"

namespace engine {

TweenEngine& TweenEngine::Get() {
    static TweenEngine engine;
    return engine;
}

void TweenEngine::Update(TweenUpdate, float, float) {}

}  // namespace engine
