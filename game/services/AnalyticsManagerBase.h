#pragma once
// Reports the game's life to the analytics services. The level hooks are called by the game
// state machine; the reporting itself arrives with the analytics work.
#include <string>

#include "engine/core/Event.h"
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"
#include "services/IAdNetworkError.h"

namespace CorvaneSDKSlim {
class AnalyticsManager;

class AnalyticsManagerBase : public Singleton<AnalyticsManager> {
    EXECUTION_ORDER(eExecutionOrder::AnalyticsManager)
public:
    static inline engine::Event<> OnFirebaseInitializedEvent;

    virtual void LevelLoaded() {}
    virtual void LevelStarted() {}
    virtual void LevelCompleted() {}
    virtual void LevelFailed() {}
    virtual void LevelContinued() {}
    // Rewarded-video outcomes, shaped as subscribers of the ads manager's global request record.
    virtual void LogRewardVideoShownSuccess(const std::string& i_PlacementId) { (void)i_PlacementId; }
    virtual void LogRewardVideoShownFailed(const std::string& i_PlacementId, const IAdNetworkError& i_Error) {
        (void)i_PlacementId, (void)i_Error;
    }
};

}  // namespace CorvaneSDKSlim
