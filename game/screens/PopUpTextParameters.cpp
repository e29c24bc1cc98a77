/*
 * Ties each field of the banner settings to a key of the same name, so that loaded data can
 * replace the defaults declared with the fields.
 */
#include "screens/PopUpTextParameters.h"

#include "engine/assets/Reflector.h"

void PopUpTextParameters::Reflect(engine::Reflector& r) {
    r("UsePopText", UsePopText);
    r("ShouldRotate", ShouldRotate);
    r("PunchDuration", PunchDuration);
    r("PunchLength", PunchLength);
    r("PunchVibrator", PunchVibrator);
    r("PunchElasticity", PunchElasticity);
    r("ReturnDuration", ReturnDuration);
    r("ReturnEase", ReturnEase);
    r("PopColors", PopColors);
    r("Rotation", Rotation);
}
