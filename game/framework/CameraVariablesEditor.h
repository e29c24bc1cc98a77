#pragma once
// Pinch-zoom channels of the camera; ZoomType says which of them a pinch drives.
#include "aiming/CameraZoomData.h"
#include "aiming/eCameraZoomType.h"

namespace CorvaneSDKSlim {

class CameraVariablesEditorBase {
public:
    eCameraZoomType ZoomType{};  // flags; none by default
    CameraZoomData ZoomDolly{1, {-5, 5}};
    CameraZoomData ZoomOrtho{1, {2, 5}};
    CameraZoomData ZoomPerspective{20, {25, 90}};

    void Reflect(engine::Reflector& r);
};

class CameraVariablesEditor : public CameraVariablesEditorBase {};

}  // namespace CorvaneSDKSlim
