/*
 * Registers LaserSwordCutter with the engine so it can serve as a component.
 */
#include "weapons/LaserSwordCutter.h"

ENGINE_REGISTER_COMPONENT(LaserSwordCutter)
