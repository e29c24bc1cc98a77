/*
 * Hands the damage table to the reflector under the key ObstalceStats.
 */
#include "damage/ObstacleParameter.h"

void ObstacleParameter::Reflect(engine::Reflector& r) { r("ObstalceStats", ObstalceStats); }
