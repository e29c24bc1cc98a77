/*
 * Compares the pixel size with the last one handled on every update and, on a change, restores the
 * reference resolution first captured and derives the scaler's match from the new aspect.
 */
#include "ui/DynamicCanvasScaler.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Math.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::DynamicCanvasScaler)

namespace CorvaneSDKSlim {

void DynamicCanvasScaler::Reflect(engine::Reflector& r) {
    r("m_MinAspect", m_MinAspect)("m_MaxAspect", m_MaxAspect)("m_MaxAspectIpad", m_MaxAspectIpad);
}

void DynamicCanvasScaler::Awake() { m_CanvasScaler = GetSceneObject().GetComponent<engine::CanvasScaler>(); }

void DynamicCanvasScaler::Start() { m_Camera = engine::Camera::Main(); }

float DynamicCanvasScaler::MatchFor(float a) const {
    // With the default limits, 0.656 lies about halfway from 0.562 to 0.75 and gives about 0.75;
    // wider aspects clamp to 1.
    if (a > m_MaxAspect) return 0.5f + 0.5f * engine::math::Clamp01((a - m_MaxAspect) / (m_MaxAspectIpad - m_MaxAspect));
    // Here 0.512 is about halfway from 0.462 to 0.562 and gives 0.25. Both halves meet at 0.5.
    return 0.5f * engine::math::Clamp01((a - m_MinAspect) / (m_MaxAspect - m_MinAspect));
}

void DynamicCanvasScaler::Update() {
    // The camera draws the whole window, so its pixel size is the screen's.
    const int width = m_Camera && m_Camera->PixelWidth() > 0 ? m_Camera->PixelWidth() : engine::Screen::Width();
    const int height = m_Camera && m_Camera->PixelHeight() > 0 ? m_Camera->PixelHeight() : engine::Screen::Height();
    if (width == m_OldWidth && height == m_Oldheight) return;
    Adjust(width, height);
}

void DynamicCanvasScaler::Adjust(int i_Width, int i_Height) {
    // Stored before the scaler check, so an object without a scaler also stays quiet until the
    // next size change.
    m_OldWidth = i_Width;
    m_Oldheight = i_Height;
    if (!m_CanvasScaler) return;
    if (!m_CanvasScalerResolutionData.m_WasInit) {
        m_CanvasScalerResolutionData.m_WasInit = true;
        m_CanvasScalerResolutionData.m_DefaultValue = m_CanvasScaler->ReferenceResolution();
    }
    m_CanvasScaler->SetReferenceResolution(m_CanvasScalerResolutionData.DefaultValue());
    const float aspect = m_Camera && i_Height > 0 ? static_cast<float>(i_Width) / static_cast<float>(i_Height) : 1.0f;
    m_CanvasScaler->SetMatchWidthOrHeight(MatchFor(aspect));
}

}  // namespace CorvaneSDKSlim
