/*
 * Ties the seven fields of a schema to their names in the content, for reading and writing alike.
 */
#include "screens/RateUsPopupSchema.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void RateUsPopupSchema::Reflect(engine::Reflector& r) {
    r("PanelBg", PanelBg)("TitleBg", TitleBg)("TitleTextColor", TitleTextColor)("StarOn", StarOn)("StarOff", StarOff)(
        "YesButtonBg", YesButtonBg)("YesButtonTextColor", YesButtonTextColor);
}

}  // namespace CorvaneSDKSlim
