#pragma once
// The obstacles' damage table.
#include "damage/ObstalceDic.h"

struct ObstacleParameter {
    ObstalceDic ObstalceStats;

    void Reflect(engine::Reflector& r);
};
