/*
 * Registers the spike, which keeps the behaviour it inherits unchanged.
 */
#include "weapons/SpikeHitter.h"

ENGINE_REGISTER_COMPONENT(SpikeHitter)
