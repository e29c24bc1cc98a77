/*
 * Names the three parallax settings for the reflector, nested background data included.
 */
#include "damage/BackGroundParameter.h"

#include "engine/assets/Reflector.h"

void BackGroundParameter::Reflect(engine::Reflector& r) {
    r("UseParallaxEffect", UseParallaxEffect);
    r("LerpSpeed", LerpSpeed);
    r("BackgroundData", BackgroundData);
}
