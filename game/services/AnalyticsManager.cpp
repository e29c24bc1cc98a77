/*
 * Registers the analytics manager with the engine's component registry.
 */
#include "services/AnalyticsManager.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::AnalyticsManager)
