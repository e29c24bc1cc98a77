#pragma once
// Marks an arena piece as an obstacle that knocks fighters loose through the physics alone.
#include "engine/scene/ComponentRegistry.h"

class UnpinObstacle : public engine::Component {
    ENGINE_COMPONENT(UnpinObstacle)
};
