#pragma once
// A mediation network as the ads manager sees it. Each adapter wraps one network's client.
#include <functional>
#include <memory>

namespace CorvaneSDKSlim {

class IRewardVideo;
class RewardVideoEvents;

class IMediationNetwork {
public:
    using Action = std::function<void()>;

    virtual ~IMediationNetwork() = default;

    // The network reported that it is ready.
    virtual bool IsInit() const = 0;
    virtual void SetIsInit(bool i_IsInit) = 0;
    // Starts the network; i_InitializedCallback runs (on the main thread) once it is ready.
    virtual void Init(Action i_InitializedCallback) = 0;
    virtual void SetRefs() = 0;
    virtual bool IsRewardVideoAvailable() = 0;
    virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void OnApplicationPause(bool i_Pause) = 0;
    // The initialised event; i_Owner identifies the subscription for removal.
    virtual void AddOnInitializedCallback(const void* i_Owner, Action i_Callback) = 0;
    virtual void RemoveOnInitializedCallback(const void* i_Owner) = 0;
    virtual IRewardVideo* RewardVideo() = 0;
};

}  // namespace CorvaneSDKSlim
