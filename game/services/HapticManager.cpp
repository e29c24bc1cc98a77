/*
 * Sends haptic requests to the engine, with the one-argument Haptic correcting its type and then
 * forwarding to the full form, where the registry and player settings are checked.
 */
#include "services/HapticManager.h"

#include "engine/platform/Haptics.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "services/StorageManager.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::HapticManager)

namespace CorvaneSDKSlim {

void HapticManager::Haptic(HapticTypes i_Haptic, bool defaultToRegularVibrate, bool allowVibrationOnLegacyDevices) {
    // Must come first, since the next check goes through the registry instance.
    if (Managers::IsInstanceNull()) return;
    if (!Managers::Instance()->IsHapticEnabled) return;
    if (!StorageManager::Instance()->IsVibrationOn()) return;
    engine::Haptics::Play(static_cast<int>(i_Haptic), defaultToRegularVibrate, allowVibrationOnLegacyDevices);
}

void HapticManager::Haptic(HapticTypes i_Haptic) {
    const int type = static_cast<int>(i_Haptic);
    // The range relies on Selection and HeavyImpact being the lowest and highest values: 7 or -1
    // becomes Success, while 0 and 6 pass unchanged.
    if (type < static_cast<int>(HapticTypes::Selection) || type > static_cast<int>(HapticTypes::HeavyImpact))
        i_Haptic = HapticTypes::Success;
    Haptic(i_Haptic, false, true);
}

void HapticManager::DummyFunction() { engine::Haptics::Vibrate(); }

}  // namespace CorvaneSDKSlim
