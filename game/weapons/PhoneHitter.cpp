/*
 * Registers PhoneHitter with the engine so it can serve as a component.
 */
#include "weapons/PhoneHitter.h"

ENGINE_REGISTER_COMPONENT(PhoneHitter)
