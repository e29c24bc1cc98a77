#include "screens/InteractionManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "screens/RateUsPopUp.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::InteractionManager)

namespace CorvaneSDKSlim {

void InteractionManager::OnAwakeEvent() {
    Singleton<InteractionManager>::OnAwakeEvent();
    // The popup starts hidden, so its children are bound here, at load, where a missing one
    // stops start-up.
    if (RateUsPopUp* popup = GetRateUsPopUp()) popup->SetRefs();
}

RateUsPopUp* InteractionManager::GetRateUsPopUp() {
    if (!m_RateUsPopUp || m_RateUsPopUp->IsDestroyed()) m_RateUsPopUp = GetScene().FindComponent<RateUsPopUp>(true);
    return m_RateUsPopUp;
}

}  // namespace CorvaneSDKSlim
