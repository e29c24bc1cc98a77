/*
 * Gives the pooling code of the base class its concrete component type.
 */
#pragma once
#include "framework/PoolManagerBase.h"

namespace CorvaneSDKSlim {

class PoolManager : public PoolManagerBase {
    ENGINE_COMPONENT(PoolManager)
};

}  // namespace CorvaneSDKSlim
