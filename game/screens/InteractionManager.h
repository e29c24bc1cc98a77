#pragma once
// Holds the rate-us popup; the popup arrives with the rate-us work.
#include "framework/Singleton.h"

namespace CorvaneSDKSlim {

class InteractionManager : public Singleton<InteractionManager> {
    ENGINE_COMPONENT(InteractionManager)
};

}  // namespace CorvaneSDKSlim
