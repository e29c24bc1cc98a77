#pragma once
// The single entry point for rewarded videos; the mediation, gating and availability polling
// arrive with the rewarded-video work.
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"

namespace CorvaneSDKSlim {
class AdsManager;

class AdsManagerBase : public Singleton<AdsManager> {
    EXECUTION_ORDER(eExecutionOrder::AdsManager)
};

}  // namespace CorvaneSDKSlim
