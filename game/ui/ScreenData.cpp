/*
 * Divides the pixel size by the dot density to get the physical size, refreshing all stored
 * metrics together.
 */
#include "ui/ScreenData.h"

#include "engine/platform/Screen.h"

namespace CorvaneSDKSlim {

void ScreenData::CalculateData(bool) {
    m_OriginalRes = engine::Vec2(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    m_OriginalDPI = engine::Screen::Dpi();
    m_ScalingVector = engine::Vec2(1, 1);
    m_Scaling = (m_ScalingVector.x + m_ScalingVector.y) / 2;
    // The zero test also protects the division below. At 1920 x 1080 with no reported density, 320
    // gives 6 x 3.375 inches, or 15.24 x 8.5725 cm.
    FinalDPI = m_OriginalDPI == 0 ? k_FallbackDPI : m_OriginalDPI / m_Scaling;
    m_ScreenSizeInch = m_OriginalRes / FinalDPI;
    m_ScreenSizeCm = m_ScreenSizeInch * 2.54f;
}

float ScreenData::ScreenDiagonalSizeInches() {
    CalculateData(false);
    return glm::length(m_ScreenSizeInch);
}

}  // namespace CorvaneSDKSlim
