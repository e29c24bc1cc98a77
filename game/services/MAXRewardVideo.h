#pragma once
// The rewarded-video part of the MAX adapter: loads the platform's rewarded ad unit, retries a
// failed load after 2, 4, 8, 16, 16, ... seconds, shows the video for the current request record
// with the game's sound muted, and turns the network's callbacks into calls on that record.
// The network raises its callbacks on its own thread; every one is handled on the main thread
// through the main-thread dispatcher.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/AudioMuter.h"
#include "services/IRewardVideo.h"

namespace engine {
class MediationClient;
}

namespace CorvaneSDKSlim {

class MAXRewardVideo : public engine::Component, public IRewardVideo {
    ENGINE_COMPONENT(MAXRewardVideo)
public:
    // The wait between the network's "hidden" and the record's close.
    static constexpr float k_CloseDelay = 0.05f;
    // Retry delays are 2 to the power of the failed-load count, capped at this exponent.
    static constexpr int k_MaxRetryExponent = 4;

    void Initialize() override;
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) override;
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedRewardVideoLoad() override;

    // The network client; the adapter hands over its own before initialising this part.
    void SetClient(std::shared_ptr<engine::MediationClient> i_Client);
    // Asks the network for a video for the platform's rewarded ad unit.
    void LoadRewardVideo();
    // The rewarded ad unit of this platform: the Android id on Android, the iOS id elsewhere.
    static const std::string& AdUnitId();

    int RetryAttempt() const { return m_RetryAttempt; }
    double RetryDelay() const { return m_RetryDelay; }
    const AudioMuter& GetAudioMuter() const { return m_AudioMuter; }

protected:
    void OnDestroy() override;

    // Network callbacks, on the network's thread.
    void OnRewardedAdLoadedEvent(const std::string& i_AdUnitId);
    void OnRewardedAdLoadFailedEvent(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnRewardedAdDisplayFailedEvent(const std::string& i_AdUnitId, int i_ErrorCode);
    void OnRewardedAdDisplayedEvent(const std::string& i_AdUnitId);
    void OnRewardedAdClickedEvent(const std::string& i_AdUnitId);
    void OnRewardedAdHiddenEvent(const std::string& i_AdUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& i_AdUnitId);

    // Their handling, on the main thread.
    virtual void RewardedAdLoaded();
    virtual void RewardedAdLoadFailed();
    virtual void RewardedAdDisplayFailed(const std::string& i_AdUnitId, int i_ErrorCode);
    virtual void RewardedAdDisplayed();
    virtual void RewardedAdReceivedReward();
    virtual void RewardedAdHidden();
    virtual void RewardedAdClosed();

    std::shared_ptr<RewardVideoEvents> m_RewardVideoEventsDummy;  // the current request record
    bool m_IsRVSuccess = false;
    int m_RetryAttempt = 0;
    double m_RetryDelay = 0;

private:
    // Posts to the main thread; the work is skipped if this part is gone by then.
    template <class F>
    void OnMainThread(F i_Work, float i_Delay = -1);

    AudioMuter m_AudioMuter;
    std::shared_ptr<engine::MediationClient> m_Client;
    bool m_Subscribed = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace CorvaneSDKSlim
