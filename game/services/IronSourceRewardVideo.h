#pragma once
// The rewarded-video part of the stand-by ironSource adapter. No ironSource client is connected,
// so it loads and shows nothing.
#include "engine/scene/Component.h"
#include "services/IRewardVideo.h"

namespace CorvaneSDKSlim {

class IronSourceRewardVideo : public engine::Component, public IRewardVideo {
    ENGINE_COMPONENT(IronSourceRewardVideo)
public:
    void Initialize() override {}
    bool IsRewardVideoAvailable() override { return false; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents>, bool) override {}
    void SimulateShownSuccessAndClose() override {}
    void SimulateFailedRewardVideoLoad() override {}
};

}  // namespace CorvaneSDKSlim
