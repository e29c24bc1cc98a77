/*
 * Compares the current screen ratio with a reference on every update and switches a child canvas
 * to match, so a change of window size is picked up without any event.
 */
#include "ui/IphoneXDiagram.h"

#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::IphoneXDiagram)

namespace CorvaneSDKSlim {
namespace {
float Round2(float v) { return std::round(v * 100.0f) / 100.0f; }
}  // namespace

void IphoneXDiagram::Reflect(engine::Reflector& r) { r("IphoneXAspectRatio", IphoneXAspectRatio); }

void IphoneXDiagram::Awake() { Canvas = GetSceneObject().GetComponentInChildren<engine::Canvas>(true); }

bool IphoneXDiagram::Matches(int i_Width, int i_Height) const {
    // Avoids dividing by zero; a screen without width never matches.
    if (i_Width <= 0) return false;
    const float r = static_cast<float>(i_Height) / static_cast<float>(i_Width);
    // Rounding both sides gives the comparison some tolerance: 2436 / 1125 = 2.1653 and 2340 /
    // 1080 = 2.1667 both become 2.17 and match, while 1792 / 828 = 2.1643 becomes 2.16 and does
    // not.
    return Round2(r) == Round2(IphoneXAspectRatio);
}

void IphoneXDiagram::Update() {
    if (!Canvas) return;
    const bool show = Matches(engine::Screen::Width(), engine::Screen::Height());
    if (Canvas->IsEnabled() != show) Canvas->SetEnabled(show);
}

}  // namespace CorvaneSDKSlim
