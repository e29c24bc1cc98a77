#pragma once
// Physical metrics of the screen: size in inches and centimetres from its pixel size and density
// (320 dots per inch when the display reports none).
#include "engine/core/Math.h"

namespace CorvaneSDKSlim {

class ScreenData {
public:
    static constexpr float k_FallbackDPI = 320;

    float FinalDPI = 0;

    // i_LogData is accepted for callers that ask for a log; nothing is logged.
    void CalculateData(bool i_LogData = false);
    // Recalculates first.
    float ScreenDiagonalSizeInches();
    // As last calculated.
    const engine::Vec2& ScreenSizeInch() const { return m_ScreenSizeInch; }
    const engine::Vec2& ScreenSizeCm() const { return m_ScreenSizeCm; }
    float Scaling() const { return m_Scaling; }

private:
    engine::Vec2 m_OriginalRes{0};
    float m_OriginalDPI = 0;
    engine::Vec2 m_ScreenSizeInch{0};
    engine::Vec2 m_ScreenSizeCm{0};
    engine::Vec2 m_ScalingVector{1};
    float m_Scaling = 1;
};

}  // namespace CorvaneSDKSlim
