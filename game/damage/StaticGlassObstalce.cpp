/*
 * Registers the fixed pane as a component; its behaviour is inherited.
 */
#include "damage/StaticGlassObstalce.h"

ENGINE_REGISTER_COMPONENT(StaticGlassObstalce)
