#pragma once
// A glass pane fixed in the arena (no body of its own); it shatters like any glass wall.
#include "damage/GlassWallObstacle.h"

class StaticGlassObstalce : public GlassWallObstacle {
    ENGINE_COMPONENT(StaticGlassObstalce)
};
