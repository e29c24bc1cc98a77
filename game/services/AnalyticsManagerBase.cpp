#include "services/AnalyticsManagerBase.h"

#include "services/AnalyticsManager.h"

#include "engine/assets/Reflector.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {

void AnalyticsManagerBase::Reflect(engine::Reflector& r) {
    Singleton<AnalyticsManager>::Reflect(r);
    r("IsCurrentLevelZeroBased", IsCurrentLevelZeroBased);
}

int AnalyticsManagerBase::CurrentLevel() const {
    const int stored = StorageManager::IsInstanceNull() ? 0 : StorageManager::Instance()->CurrentLevel();
    return IsCurrentLevelZeroBased ? stored + 1 : stored;
}

}  // namespace CorvaneSDKSlim
