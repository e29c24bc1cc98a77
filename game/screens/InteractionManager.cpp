/*
 * Registers a singleton component that adds no behaviour of its own.
 */
#include "screens/InteractionManager.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::InteractionManager)
