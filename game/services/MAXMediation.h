#pragma once
// The adapter of the mediation network in use. It starts the network's SDK with the SDK key of the
// settings, asks for consent when the network's consent state and the game's consent settings
// require it (the network has the player's consent only once the player accepted on the consent
// screen), starts its rewarded-video part some seconds later, and forwards the ads manager's
// requests to that part.
#include <memory>

#include "engine/core/Event.h"
#include "engine/platform/MediationLocalClient.h"
#include "engine/scene/Component.h"
#include "services/IMediationNetwork.h"

namespace CorvaneSDKSlim {

class MAXRewardVideo;

class MAXMediation : public engine::Component, public IMediationNetwork {
    ENGINE_COMPONENT(MAXMediation)
public:
    // The consent screen opened when consent is required and missing.
    static constexpr const char* k_ConsentScreen = "Screen_GDPR";
    // Extra seconds, after m_DelayInit, before the rewarded-video part starts.
    static constexpr int k_RewardVideoInitExtraDelay = 9;

    // The rewarded-video part; when unset, the first one among the adapter's descendants
    // (inactive ones included), else one added to the adapter's object.
    CorvaneSDKSlim::MAXRewardVideo* MAXRewardVideo = nullptr;
    engine::Event<> OnInitializedCallback;
    // The local network that serves when no other client is handed over.
    engine::MediationLocalClient::Options LocalClient;

    void Reflect(engine::Reflector& r) override;

    bool IsInit() const override { return m_IsInit; }
    void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
    void Init(Action i_InitializedCallback) override;
    void SetRefs() override;
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) override;
    void ShowMediationDebugger() override;
    // The network keeps running while the application is paused.
    void OnApplicationPause(bool) override {}
    void AddOnInitializedCallback(const void* i_Owner, Action i_Callback) override;
    void RemoveOnInitializedCallback(const void* i_Owner) override;
    IRewardVideo* RewardVideo() override;

    // Hands over the network client (before Init); without one, Init builds the local network.
    void SetClient(std::shared_ptr<engine::MediationClient> i_Client);
    const std::shared_ptr<engine::MediationClient>& Client() const { return m_Client; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // On the network's thread.
    void OnSdkInitializedEvent(engine::MediationConsentDialogState i_ConsentDialogState);
    // Its handling, on the main thread.
    virtual void SdkInitialized(engine::MediationConsentDialogState i_ConsentDialogState);
    virtual void DelayedRewardVideoInit();
    // The player accepted on the consent screen.
    void OnConsentAccepted();
    // Whether the consent screen must open for this consent state.
    bool IsConsentScreenRequired(engine::MediationConsentDialogState i_ConsentDialogState) const;

    int m_DelayInit = 5;
    bool m_IsInit = false;

private:
    std::shared_ptr<engine::MediationClient> m_Client;
    bool m_InitCalled = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace CorvaneSDKSlim
