/*
 * Registers KnifeCutter with the engine so it can serve as a component.
 */
#include "weapons/KnifeCutter.h"

ENGINE_REGISTER_COMPONENT(KnifeCutter)
