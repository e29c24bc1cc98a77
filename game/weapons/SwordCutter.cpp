/*
 * Registers the sword, which keeps the behaviour it inherits unchanged.
 */
#include "weapons/SwordCutter.h"

ENGINE_REGISTER_COMPONENT(SwordCutter)
