#pragma once
// The publishing partner's stand-by adapter: it reports itself initialised at once, always has a
// video and shows nothing. Its initialised event cannot be subscribed. The ads manager does not
// pick it.
#include "engine/scene/Component.h"
#include "services/IMediationNetwork.h"

namespace CorvaneSDKSlim {

class ZephraRewardVideo;

class ZephraMediation : public engine::Component, public IMediationNetwork {
    ENGINE_COMPONENT(ZephraMediation)
public:
    // The rewarded-video part; when unset, the first one among the adapter's descendants.
    ZephraRewardVideo* NortideRewardVideo = nullptr;

    bool IsInit() const override { return m_IsInit; }
    void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
    // Initialises its part, becomes initialised and runs the callback at once.
    void Init(Action i_InitializedCallback) override;
    void SetRefs() override;
    bool IsRewardVideoAvailable() override { return true; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents>, bool) override {}
    void ShowMediationDebugger() override {}
    void OnApplicationPause(bool) override {}
    void AddOnInitializedCallback(const void*, Action) override {}
    void RemoveOnInitializedCallback(const void*) override {}
    IRewardVideo* RewardVideo() override;

protected:
    void Awake() override { SetRefs(); }

    bool m_IsInit = false;
};

}  // namespace CorvaneSDKSlim
