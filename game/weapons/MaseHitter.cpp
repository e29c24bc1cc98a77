/*
 * Registers MaseHitter with the engine so it can serve as a component.
 */
#include "weapons/MaseHitter.h"

ENGINE_REGISTER_COMPONENT(MaseHitter)
