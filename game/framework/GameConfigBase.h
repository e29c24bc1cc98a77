#pragma once
// The service layer's part of the main configuration asset: privacy prompt settings, ads and
// the known screen resolutions.
#include <string>

#include "framework/SingletonScriptableObject.h"
#include "services/AdsMediation.h"
#include "ui/ResolutionsData.h"

namespace CorvaneSDKSlim {

class GameConfig;

class GameConfigBase : public SingletonScriptableObject<GameConfig> {
public:
    bool IsIOSATT = false;
    std::string ATTPrivacyPolicy = "https://example.com/privacy-policy";
    bool MAXControlsLocalizations = false;
    ::CorvaneSDKSlim::AdsMediation AdsMediation;
    ::ResolutionsData ResolutionsData;

    virtual void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
