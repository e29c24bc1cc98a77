/*
 * Registers ScissorsCutter with the engine so it can serve as a component.
 */
#include "weapons/ScissorsCutter.h"

ENGINE_REGISTER_COMPONENT(ScissorsCutter)
