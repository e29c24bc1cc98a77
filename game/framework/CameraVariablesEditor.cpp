/*
 * Reflects the zoom selector and all three channels, so channels not selected keep their tuning
 * too.
 */
#include "framework/CameraVariablesEditor.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void CameraVariablesEditorBase::Reflect(engine::Reflector& r) {
    r("ZoomType", ZoomType);
    r("ZoomDolly", ZoomDolly);
    r("ZoomOrtho", ZoomOrtho);
    r("ZoomPerspective", ZoomPerspective);
}

}  // namespace CorvaneSDKSlim
