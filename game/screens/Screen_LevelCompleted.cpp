/*
 * Registers the plain level-completed screen, whose behaviour its header and base class define.
 */
#include "screens/Screen_LevelCompleted.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_LevelCompleted)
