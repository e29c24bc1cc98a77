/*
 * Registers the component and leaves all behaviour to HitterThrowable.
 */
#include "weapons/HammerHitter.h"

ENGINE_REGISTER_COMPONENT(HammerHitter)
