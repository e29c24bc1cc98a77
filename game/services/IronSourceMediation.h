#pragma once
// The stand-by ironSource adapter. Its Init does nothing, so it never becomes initialised and the
// ads manager never offers a video through it; the ads manager does not pick it.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/IMediationNetwork.h"

namespace CorvaneSDKSlim {

class IronSourceRewardVideo;

class IronSourceMediation : public engine::Component, public IMediationNetwork {
    ENGINE_COMPONENT(IronSourceMediation)
public:
    // The rewarded-video part; when unset, the first one among the adapter's descendants.
    CorvaneSDKSlim::IronSourceRewardVideo* IronSourceRewardVideo = nullptr;
    engine::Event<> OnInitializedCallback;

    bool IsInit() const override { return m_IsInit; }
    void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
    void Init(Action) override {}
    void SetRefs() override;
    // Always available in the editor; elsewhere its part answers.
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) override;
    void ShowMediationDebugger() override {}
    void OnApplicationPause(bool) override {}
    void AddOnInitializedCallback(const void* i_Owner, Action i_Callback) override;
    void RemoveOnInitializedCallback(const void* i_Owner) override;
    IRewardVideo* RewardVideo() override;

protected:
    void Awake() override { SetRefs(); }

    bool m_IsInit = false;
};

}  // namespace CorvaneSDKSlim
