#pragma once
// Placement names passed to the mediation network with a rewarded-video request.
namespace CorvaneSDKSlim {

struct RewardVideoPlacementIDs {
    static constexpr const char* None = "None";  // keeps the placement of the previous request
    static constexpr const char* LevelFailedRevive_ReviveRV = "LevelFailedRevive_ReviveRV";
    static constexpr const char* LevelCompleted_ClaimRV = "LevelCompleted_ClaimRV";
    static constexpr const char* ShopCashReward = "ShopCashReward";
    static constexpr const char* UnlockSkin = "Unlock Skin";
    static constexpr const char* LevelCompleted_ClaimItem = "LevelCompleted_ClaimItem";
    static constexpr const char* Debug = "Debug";
    static constexpr const char* TestPlacement = "TestPlacement";
};

}  // namespace CorvaneSDKSlim
