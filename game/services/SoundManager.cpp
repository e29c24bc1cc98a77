#include "services/SoundManager.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::SoundManager)
