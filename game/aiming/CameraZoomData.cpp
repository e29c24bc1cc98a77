/*
 * Exposes one zoom channel's two values to the reflector by name.
 */
#include "aiming/CameraZoomData.h"

#include "engine/assets/Reflector.h"

void CameraZoomData::Reflect(engine::Reflector& r) {
    r("Sensitivity", Sensitivity);
    r("Limits", Limits);
}
