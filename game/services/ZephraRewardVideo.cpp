/*
 * Registers the component, whose methods are all inline in the header.
 */
#include "services/ZephraRewardVideo.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ZephraRewardVideo)
