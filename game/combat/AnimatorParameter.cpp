/*
 * Stores and loads the look-at settings, each under a key equal to its field's name.
 */
#include "combat/AnimatorParameter.h"

#include "engine/assets/Reflector.h"

void AnimatorParameter::Reflect(engine::Reflector& r) {
    r("DisableIK", DisableIK);
    r("Weight", Weight);
    r("BodyWeight", BodyWeight);
    r("HeadWeight", HeadWeight);
}
