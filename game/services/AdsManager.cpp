/*
 * Registers the game's ads manager as a component; its behaviour is inherited.
 */
#include "services/AdsManager.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::AdsManager)
