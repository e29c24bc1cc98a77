#pragma once
// The synchronous answer to a rewarded-video request: shown, or why not.
#include "engine/assets/EnumNames.h"

namespace CorvaneSDKSlim {

enum class eRewardVideoCallResult : int {
    Success = 0,                                 // the video is being shown
    AdsMediationNotInitialized = 1,              // the mediation has not reported ready yet
    AdsMediationIsDisabledByRemoteSettings = 2,  // remote "IsAdsEnabled" is off
    RewardVideoIsDisabledByRemoteSettings = 3,   // remote "IsRewardVideosEnabled" is off
    RewardVideoIsNotAvailable = 4,               // no video loaded right now
};

}  // namespace CorvaneSDKSlim

ENGINE_ENUM_NAMES(CorvaneSDKSlim::eRewardVideoCallResult, Success, AdsMediationNotInitialized,
                  AdsMediationIsDisabledByRemoteSettings, RewardVideoIsDisabledByRemoteSettings,
                  RewardVideoIsNotAvailable)
