/*
 * Registers the concrete menu manager, whose behaviour comes mostly from its base.
 */
#include "ui/MenuManager.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::MenuManager)
