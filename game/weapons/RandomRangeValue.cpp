/*
 * Draws a random value between two bounds that are read through reflection.
 */
#include "weapons/RandomRangeValue.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"

float RandomRangeValue::RandomValue() const { return engine::Random::Range(Min, Max); }

void RandomRangeValue::Reflect(engine::Reflector& r) {
    r("Min", Min);
    r("Max", Max);
}
