/*
 * Binds the service settings by key; GameConfig::Reflect calls this before it adds its own
 * sections.
 */
#include "framework/GameConfigBase.h"

namespace CorvaneSDKSlim {

void GameConfigBase::Reflect(engine::Reflector& r) {
    r("IsIOSATT", IsIOSATT);
    r("ATTPrivacyPolicy", ATTPrivacyPolicy);
    r("MAXControlsLocalizations", MAXControlsLocalizations);
    r("AdsMediation", AdsMediation);
    r("ResolutionsData", ResolutionsData);
}

}  // namespace CorvaneSDKSlim
