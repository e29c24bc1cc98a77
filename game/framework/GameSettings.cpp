/*
 * Hands every section of the settings asset to the Reflector under its member name, including tool
 * sections whose own Reflect does nothing.
 */
#include "framework/GameSettings.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void GameSettings::Reflect(engine::Reflector& r) {
    r("General", General);
    r("Screenshots", Screenshots);
    r("AdsMediation", AdsMediation);
    r("RemoteSettings", RemoteSettings);
    r("Analytics", Analytics);
    r("RateUs", RateUs);
    r("Shortcuts", Shortcuts);
    r("Sync", Sync);
    r("VersionsDiff", VersionsDiff);
}

}  // namespace CorvaneSDKSlim
