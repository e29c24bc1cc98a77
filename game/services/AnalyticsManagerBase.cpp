#include "services/AnalyticsManagerBase.h"

#include "services/AnalyticsManager.h"

#include "engine/assets/Reflector.h"
#include "screens/InteractionManager.h"
#include "screens/RateUsPopUp.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {
namespace {
void AskRateUs(int i_Level, ePopupMode i_Mode) {
    if (InteractionManager::IsInstanceNull()) return;
    if (RateUsPopUp* popup = InteractionManager::Instance()->GetRateUsPopUp())
        popup->TryShowRateUsOnSpecificLevel(i_Level, i_Mode);
}
}  // namespace

void AnalyticsManagerBase::Reflect(engine::Reflector& r) {
    Singleton<AnalyticsManager>::Reflect(r);
    r("IsCurrentLevelZeroBased", IsCurrentLevelZeroBased);
}

int AnalyticsManagerBase::CurrentLevel() const {
    const int stored = StorageManager::IsInstanceNull() ? 0 : StorageManager::Instance()->CurrentLevel();
    return IsCurrentLevelZeroBased ? stored + 1 : stored;
}

void AnalyticsManagerBase::LevelLoaded() { AskRateUs(CurrentLevel(), ePopupMode::LevelLoad); }

// Called before the game moves the stored level on, so the completed level is the one asked.
void AnalyticsManagerBase::LevelCompleted() { AskRateUs(CurrentLevel(), ePopupMode::LevelComplete); }

}  // namespace CorvaneSDKSlim
