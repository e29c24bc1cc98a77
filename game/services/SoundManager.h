#pragma once
#include "services/SoundManagerBase.h"

namespace CorvaneSDKSlim {

class SoundManager : public SoundManagerBase {
    ENGINE_COMPONENT(SoundManager)
};

}  // namespace CorvaneSDKSlim
