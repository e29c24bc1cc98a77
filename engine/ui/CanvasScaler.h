#pragma once
// Sets its canvas's scale factor from the screen size: a constant factor, or scaling from a
// reference resolution, blending between matching the width (0) and the height (1). The blend is
// done on the logarithm of the ratios, so a match of 0.5 on a screen twice as wide and equally
// tall as the reference scales by sqrt(2) rather than 1.5.
#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class CanvasScaler : public UiBehaviour {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    void Reflect(Reflector& r) override;

    ScaleMode Mode() const { return m_Mode; }
    void SetMode(ScaleMode v) { m_Mode = v; }
    float ConstantScaleFactor() const { return m_ScaleFactor; }
    void SetConstantScaleFactor(float v) { m_ScaleFactor = v; }
    const Vec2& ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const Vec2& v) { m_ReferenceResolution = v; }
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float v) { m_Match = math::Clamp01(v); }

    // The factor for a screen of that many pixels.
    float ScaleFor(const Vec2& i_Screen) const;
    static float ScaleWithScreenSize(const Vec2& i_Screen, const Vec2& i_Reference, float i_Match);
    // The factor of the last layout.
    float ScaleFactor() const { return m_LastScale; }
    void SetLastScale(float v) { m_LastScale = v; }

private:
    ScaleMode m_Mode = ScaleMode::ConstantPixelSize;
    float m_ScaleFactor = 1;
    Vec2 m_ReferenceResolution{1080, 1920};
    float m_Match = 0;
    float m_LastScale = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
