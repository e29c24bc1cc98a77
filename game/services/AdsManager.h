#pragma once
#include "services/AdsManagerBase.h"

namespace CorvaneSDKSlim {

class AdsManager : public AdsManagerBase {
    ENGINE_COMPONENT(AdsManager)
};

}  // namespace CorvaneSDKSlim
