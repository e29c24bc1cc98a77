#pragma once
// Reports the game's life to the analytics services. The level hooks are called by the game
// state machine; the reporting itself arrives with the analytics work. The level number it
// reports is also the one the rate-us popup decides by.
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

    // The reported level is the stored level plus 1 (for stores that count levels from 0).
    bool IsCurrentLevelZeroBased = true;

    void Reflect(engine::Reflector& r) override;

    // The stored current level as the analytics report it.
    int CurrentLevel() const;

    virtual void LevelLoaded() {}
    virtual void LevelStarted() {}
    virtual void LevelCompleted() {}
    virtual void LevelFailed() {}
    virtual void LevelContinued() {}
    // A rate-us answer: "Yes" with the stars given, "No" or "Later".
    virtual void LogRateUsEvent(const std::string& i_RateUsResult, int i_NumberOfStars) {
        (void)i_RateUsResult, (void)i_NumberOfStars;
    }
    virtual void LogRateUsEvent(const std::string& i_RateUsResult) { (void)i_RateUsResult; }
    // Rewarded-video outcomes, shaped as subscribers of the ads manager's global request record.
    virtual void LogRewardVideoShownSuccess(const std::string& i_PlacementId) { (void)i_PlacementId; }
    virtual void LogRewardVideoShownFailed(const std::string& i_PlacementId, const IAdNetworkError& i_Error) {
        (void)i_PlacementId, (void)i_Error;
    }
};

}  // namespace CorvaneSDKSlim
