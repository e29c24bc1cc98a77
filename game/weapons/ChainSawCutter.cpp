/*
 * Only registers the component; the cutting logic is inherited.
 */
#include "weapons/ChainSawCutter.h"

ENGINE_REGISTER_COMPONENT(ChainSawCutter)
