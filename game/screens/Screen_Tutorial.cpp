/*
 * Registers the tutorial screen as a component and adds no behaviour here.
 */
#include "screens/Screen_Tutorial.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_Tutorial)
