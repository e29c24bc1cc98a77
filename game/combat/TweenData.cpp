/*
 * Exposes the four values of an animation record to the reflector under their field names.
 */
#include "combat/TweenData.h"

#include "engine/assets/Reflector.h"

void TweenData::Reflect(engine::Reflector& r) {
    r("Delay", Delay)("Duration", Duration)("Ease", Ease)("LoopCount", LoopCount);
}
