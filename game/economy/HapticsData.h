#pragma once
// Haptics of the collectable senders; Cooldown keeps a stream of landing icons from buzzing
// on every icon.
#include "services/HapticTypes.h"

namespace engine {
class Reflector;
}

struct HapticsData {
    bool IsPlayHapticsOnReceive = true;
    HapticTypes ReceivedHaptics = HapticTypes::Selection;
    HapticTypes CompleteHaptics = HapticTypes::MediumImpact;
    float HapticsCooldown = 0.05f;

    void Reflect(engine::Reflector& r);
};
