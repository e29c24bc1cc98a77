#pragma once
// The rewarded-video part of the publishing partner's stand-by adapter: no client is connected;
// it reports a video available and shows nothing.
#include "engine/scene/Component.h"
#include "services/IRewardVideo.h"

namespace CorvaneSDKSlim {

class ZephraRewardVideo : public engine::Component, public IRewardVideo {
    ENGINE_COMPONENT(ZephraRewardVideo)
public:
    void Initialize() override {}
    bool IsRewardVideoAvailable() override { return true; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents>, bool) override {}
    void SimulateShownSuccessAndClose() override {}
    void SimulateFailedRewardVideoLoad() override {}
};

}  // namespace CorvaneSDKSlim
