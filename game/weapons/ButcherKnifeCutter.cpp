/*
 * Makes this cutter known to the component registry, with no logic added.
 */
#include "weapons/ButcherKnifeCutter.h"

ENGINE_REGISTER_COMPONENT(ButcherKnifeCutter)
