/*
 * Binds the fighter tuning to its data keys; the header's initial values apply until Reflect or
 * other code changes them.
 */
#include "framework/PlayerVariablesEditor.h"

namespace CorvaneSDKSlim {

void PlayerVariablesEditor::Reflect(engine::Reflector& r) {
    r("HealthThresholdBeforeDismemberment", HealthThresholdBeforeDismemberment);
    r("ThrowThreshold", ThrowThreshold);
    r("PushForce", PushForce);
    r("DragDistanceThresHold", DragDistanceThresHold);
    r("SkinDatas", SkinDatas);
}

}  // namespace CorvaneSDKSlim
