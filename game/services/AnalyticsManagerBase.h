#pragma once
// Reports the game's life to the analytics services. The level hooks are called by the game
// state machine; the reporting itself arrives with the analytics work.
#include "engine/core/Event.h"
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"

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
};

}  // namespace CorvaneSDKSlim
