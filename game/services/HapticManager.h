#pragma once
// The single gate of every haptic pulse: a pulse plays only when the registry enables haptics and
// the player's vibration setting is on.
#include "engine/scene/Component.h"
#include "services/HapticTypes.h"

namespace CorvaneSDKSlim {

class HapticManager : public engine::Component {
    ENGINE_COMPONENT(HapticManager)
public:
    // defaultToRegularVibrate: a device without patterns falls back to a plain vibration.
    void Haptic(HapticTypes i_Haptic, bool defaultToRegularVibrate, bool allowVibrationOnLegacyDevices);
    // Haptic(type, false, true); a type outside the patterns plays Success.
    void Haptic(HapticTypes i_Haptic);
    // One plain device vibration.
    void DummyFunction();
};

}  // namespace CorvaneSDKSlim
