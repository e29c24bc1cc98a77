/*
 * Binds the counter's children, passing each name as its own fallback.
 */
#include "economy/CoinContainer.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CoinContainer)

void CoinContainer::Awake() { BindChildren("CoinText", "CoinText", "CoinIcon", "CoinIcon", "CoinMoveTarget", "CoinMoveTarget"); }
