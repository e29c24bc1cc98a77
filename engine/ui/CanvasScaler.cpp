/*
 * Turns a screen size into a canvas scale factor, either a constant or a weighted geometric mean
 * of the width and height ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void CanvasScaler::Reflect(Reflector& r) {
    r("uiScaleMode", m_Mode)("scaleFactor", m_ScaleFactor)("referenceResolution", m_ReferenceResolution)(
        "matchWidthOrHeight", m_Match);
    // Loaded data bypasses the setter, so its clamp is repeated here.
    if (r.IsReading()) m_Match = math::Clamp01(m_Match);
}

float CanvasScaler::ScaleWithScreenSize(const Vec2& i_Screen, const Vec2& i_Reference, float i_Match) {
    // A zero or negative size has no usable logarithm, so such input scales by 1.
    if (i_Screen.x <= 0 || i_Screen.y <= 0 || i_Reference.x <= 0 || i_Reference.y <= 0) return 1;
    const float logWidth = std::log2(i_Screen.x / i_Reference.x);
    const float logHeight = std::log2(i_Screen.y / i_Reference.y);
    return std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(i_Match)));
}

float CanvasScaler::ScaleFor(const Vec2& i_Screen) const {
    if (m_Mode == ScaleMode::ScaleWithScreenSize) return ScaleWithScreenSize(i_Screen, m_ReferenceResolution, m_Match);
    // A constant of zero or below counts as 1.
    return m_ScaleFactor > 0 ? m_ScaleFactor : 1;
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CanvasScaler)
