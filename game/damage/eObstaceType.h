#pragma once
// Obstacle kinds; each selects its damage in the obstacle table of the configuration.
#include "engine/assets/EnumNames.h"

enum class eObstaceType : int { SpikeWall = 0, ExplosiveBarrel = 1, Cube = 2, Crate = 3 };

ENGINE_ENUM_NAMES(eObstaceType, SpikeWall, ExplosiveBarrel, Cube, Crate)
