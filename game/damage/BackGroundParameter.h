/*
 * Tunes layer parallax, off by default, with LerpSpeed scaled by frame time.
 */
#pragma once
// Background parallax settings.
#include "damage/BackGroundData.h"

struct BackGroundParameter {
    bool UseParallaxEffect = false;
    float LerpSpeed = 5;
    BackGroundData BackgroundData;

    void Reflect(engine::Reflector& r);
};
