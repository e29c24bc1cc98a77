/*
 * Passes level-loaded and level-completed events on to the rate-us popup, with a level number and
 * the mode that tells the two apart. It listens only while enabled. The popup is looked up through
 * GetRateUsPopUp for each event, and a scene without one skips the request.
 */
#include "screens/InteractionManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/GameManager.h"
#include "framework/Managers.h"
#include "screens/RateUsPopUp.h"
#include "services/AnalyticsManager.h"
#include "services/StorageManager.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::InteractionManager)

namespace CorvaneSDKSlim {

void InteractionManager::OnAwakeEvent() {
    Singleton<InteractionManager>::OnAwakeEvent();
    // The popup starts hidden, so its children are bound here, at load, where a missing one
    // stops start-up.
    if (RateUsPopUp* popup = GetRateUsPopUp()) popup->SetRefs();
}

void InteractionManager::OnEnable() {
    GameManager::OnLevelLoaded.Subscribe(this, &InteractionManager::OnLevelLoaded);
    GameManager::OnLevelCompleted.Subscribe(this, &InteractionManager::OnLevelCompleted);
}

// Mirrors OnEnable pair by pair; a subscription added there needs its removal here, or events
// would still reach a disabled manager.
void InteractionManager::OnDisable() {
    GameManager::OnLevelLoaded.Unsubscribe(this, &InteractionManager::OnLevelLoaded);
    GameManager::OnLevelCompleted.Unsubscribe(this, &InteractionManager::OnLevelCompleted);
}

// The found popup is kept until it is destroyed, then searched for again. While none exists, each
// call repeats the search.
RateUsPopUp* InteractionManager::GetRateUsPopUp() {
    if (!m_RateUsPopUp || m_RateUsPopUp->IsDestroyed()) m_RateUsPopUp = GetScene().FindComponent<RateUsPopUp>(true);
    return m_RateUsPopUp;
}

// Analytics come first, then storage, then 0. The IsInstanceNull checks keep Instance() from
// creating a manager just to answer this.
int InteractionManager::RateUsLevel() {
    if (!Managers::IsInstanceNull())
        if (AnalyticsManager* analytics = Managers::Instance()->Analytics) return analytics->CurrentLevel();
    return StorageManager::IsInstanceNull() ? 0 : StorageManager::Instance()->CurrentLevel();
}

void InteractionManager::OnLevelLoaded() {
    if (RateUsPopUp* popup = GetRateUsPopUp()) popup->TryShowRateUsOnSpecificLevel(RateUsLevel(), ePopupMode::LevelLoad);
}

void InteractionManager::OnLevelCompleted() {
    if (RateUsPopUp* popup = GetRateUsPopUp())
        popup->TryShowRateUsOnSpecificLevel(RateUsLevel(), ePopupMode::LevelComplete);
}

}  // namespace CorvaneSDKSlim
