/*
 * Registers the rewarded-video component with the engine; its methods are inline in the header.
 */
#include "services/IronSourceRewardVideo.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::IronSourceRewardVideo)
