#pragma once
// Which mediation network serves rewarded videos, and its app and ad-unit identifiers. The
// identifiers are settings of the build, never part of the code.
#include <string>

#include "services/eMediationNetworks.h"

namespace engine {
class Reflector;
}

namespace CorvaneSDKSlim {

class AdsMediationEditor {
public:
    eMediationNetworks MediationNetworks = eMediationNetworks::None;
    ePPNetworks PPNetworks = ePPNetworks::None;
    std::string IronSourceAppleID;
    std::string IronSourceAndroidID;
    std::string MAXSDKKey;
    std::string AdMobAppIdAndroid;
    std::string AdMobAppIdIos;
    std::string MAXRewardVideoAdUnitIdIOS;
    std::string MAXRewardVideoAdUnitIdAndroid;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
