/*
 * Registers a marker component that has no behaviour of its own.
 */
#include "damage/UnpinObstacle.h"

ENGINE_REGISTER_COMPONENT(UnpinObstacle)
