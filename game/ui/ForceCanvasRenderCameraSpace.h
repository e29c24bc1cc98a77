#pragma once
// Puts its canvas into camera space on the interface camera when created.
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace CorvaneSDKSlim {

class ForceCanvasRenderCameraSpace : public engine::Component {
    ENGINE_COMPONENT(ForceCanvasRenderCameraSpace)
public:
    void Awake() override;

private:
    engine::Canvas* m_Canvas = nullptr;
};

}  // namespace CorvaneSDKSlim
