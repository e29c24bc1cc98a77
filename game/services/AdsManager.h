#pragma once
// The game's ads manager: the service layer's one, with nothing the game needs to add.
#include "services/AdsManagerBase.h"

namespace CorvaneSDKSlim {

class AdsManager : public AdsManagerBase {
    ENGINE_COMPONENT(AdsManager)
};

}  // namespace CorvaneSDKSlim
