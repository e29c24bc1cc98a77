/*
 * Exposes the aiming path settings to the reflector under fixed string names, spelled exactly as
 * the fields.
 */
#include "aiming/TrajectoryPathParameter.h"

#include "engine/assets/Reflector.h"

void TrajectoryPathParameter::Reflect(engine::Reflector& r) {
    r("InterationLimit", InterationLimit);
    r("TrajectoryXOffset", TrajectoryXOffset);
    r("DotCount", DotCount);
    r("DotSpacing", DotSpacing);
    r("DotScaling", DotScaling);
}
