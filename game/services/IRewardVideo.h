#pragma once
// The rewarded-video part of a mediation adapter.
#include <memory>

namespace CorvaneSDKSlim {

class RewardVideoEvents;

class IRewardVideo {
public:
    virtual ~IRewardVideo() = default;

    // Subscribes to the network's rewarded callbacks and loads the first video.
    virtual void Initialize() = 0;
    virtual bool IsRewardVideoAvailable() = 0;
    // Shows a video for the request record, which the outcome is reported to. A dummy request
    // shows nothing and only reports the opening.
    virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) = 0;
    // Debug tools: a video watched to its reward and closed, and a failed load.
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedRewardVideoLoad() = 0;
};

}  // namespace CorvaneSDKSlim
