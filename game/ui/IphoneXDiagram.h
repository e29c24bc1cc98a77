#pragma once
// An overlay canvas shown only on screens with the tall notched-phone aspect (height / width
// 2.17 at two decimals).
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace CorvaneSDKSlim {

class IphoneXDiagram : public engine::Component {
    ENGINE_COMPONENT(IphoneXDiagram)
public:
    float IphoneXAspectRatio = 2.165333f;  // 2436 / 1125

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Update() override;

    // Whether a screen of that size has the notched aspect.
    bool Matches(int i_Width, int i_Height) const;

private:
    engine::Canvas* Canvas = nullptr;
};

}  // namespace CorvaneSDKSlim
