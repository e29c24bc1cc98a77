#include "screens/RateUsEditor.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void RateUsEditor::Reflect(engine::Reflector& r) {
    r("RateUsLevels", RateUsLevels);
    r("RateUsPopupMode", RateUsPopupMode);
}

}  // namespace CorvaneSDKSlim
