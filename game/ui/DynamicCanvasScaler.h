#pragma once
// Slides the canvas scaler's width-or-height match with the screen's aspect: tall phones fit by
// width (0), a 750 by 1334 screen half and half (0.5), a 3 by 4 tablet or wider by height (1),
// linear in between. It adjusts only when the camera's pixel size changes.
#include "engine/scene/Component.h"
#include "ui/CanvasScalerResolutionData.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace CorvaneSDKSlim {

class DynamicCanvasScaler : public engine::Component {
    ENGINE_COMPONENT(DynamicCanvasScaler)
public:
    float m_MinAspect = 0.4618227f;  // 1125 / 2436
    float m_MaxAspect = 0.5622189f;  // 750 / 1334
    float m_MaxAspectIpad = 0.75f;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The match for an aspect (width / height).
    float MatchFor(float i_Aspect) const;
    const CanvasScalerResolutionData& ResolutionData() const { return m_CanvasScalerResolutionData; }

private:
    void Adjust(int i_Width, int i_Height);

    engine::CanvasScaler* m_CanvasScaler = nullptr;
    CanvasScalerResolutionData m_CanvasScalerResolutionData;
    int m_OldWidth = 0;
    int m_Oldheight = 0;
    engine::Camera* m_Camera = nullptr;
};

}  // namespace CorvaneSDKSlim
