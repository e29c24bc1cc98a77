/*
 * Lists the analytics settings for the reflector under fixed key strings, which must stay in step
 * with the saved configuration or its values no longer reach their members.
 */
#include "services/AnalyticsEditor.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void AnalyticsEditor::Reflect(engine::Reflector& r) {
    r("GameAnalyticsGameKey", GameAnalyticsGameKey);
    r("GameAnalyticsSecretKey", GameAnalyticsSecretKey);
    r("GameAnalyticsCustomDimensions01", GameAnalyticsCustomDimensions01);
    r("GameAnalyticsCustomDimensions02", GameAnalyticsCustomDimensions02);
    r("GameAnalyticsCustomDimensions03", GameAnalyticsCustomDimensions03);
    r("FacebookAppId", FacebookAppId);
}

}  // namespace CorvaneSDKSlim
