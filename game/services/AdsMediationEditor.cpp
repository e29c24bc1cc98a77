/*
 * Ties each mediation setting to a named field of the reflected data; the string is the field's
 * key, so renaming it separates the member from values saved under the old name.
 */
#include "services/AdsMediationEditor.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void AdsMediationEditor::Reflect(engine::Reflector& r) {
    r("MediationNetworks", MediationNetworks);
    r("PPNetworks", PPNetworks);
    r("IronSourceAppleID", IronSourceAppleID);
    r("IronSourceAndroidID", IronSourceAndroidID);
    r("MAXSDKKey", MAXSDKKey);
    r("AdMobAppIdAndroid", AdMobAppIdAndroid);
    r("AdMobAppIdIos", AdMobAppIdIos);
    r("MAXRewardVideoAdUnitIdIOS", MAXRewardVideoAdUnitIdIOS);
    r("MAXRewardVideoAdUnitIdAndroid", MAXRewardVideoAdUnitIdAndroid);
}

}  // namespace CorvaneSDKSlim
