#include "screens/RateUsEditor.h"

#include "engine/assets/Reflector.h"
#include "services/RemoteSettingsManager.h"

namespace CorvaneSDKSlim {

bool RateUsEditor::IsRateUsEnabled() const {
    // Without a scene there are no remote values; the built-in default applies.
    RemoteSettingsManager* manager = RemoteSettingsManager::Instance();
    return manager ? manager->FirebaseRemoteConfig.IsRateUsEnabled.Value() : true;
}

void RateUsEditor::Reflect(engine::Reflector& r) {
    r("RateUsLevels", RateUsLevels);
    r("RateUsPopupMode", RateUsPopupMode);
}

}  // namespace CorvaneSDKSlim
