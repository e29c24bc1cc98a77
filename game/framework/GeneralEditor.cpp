/*
 * Gives the Reflector the culture choice and the store and attribution identifiers, each under a
 * key equal to its member name.
 */
#include "framework/GeneralEditor.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void GeneralEditor::Reflect(engine::Reflector& r) {
    r("SetSpecificCulture", SetSpecificCulture);
    r("CultureName", CultureName);
    r("AppStoreId", AppStoreId);
    r("GooglePlayId", GooglePlayId);
    r("AppsFlyerId", AppsFlyerId);
    r("AdjustId", AdjustId);
    r("AppMetricaId", AppMetricaId);
}

}  // namespace CorvaneSDKSlim
