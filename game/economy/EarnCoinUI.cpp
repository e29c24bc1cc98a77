/*
 * Registers the coin icon as a component; its flight comes from EarnObjectUI.
 */
#include "economy/EarnCoinUI.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(EarnCoinUI)
