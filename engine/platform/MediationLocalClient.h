#pragma once
// The mediation network of this machine, with the calls and callbacks of a real one: the SDK
// starts after a short delay, a rewarded ad loads after a short delay (or fails, when failures are
// asked for), and showing it opens a placeholder video with a countdown and a close button.
//
// Time: the client runs on the engine's unscaled clock. The application's input stage advances it
// once per frame, so a headless run stays reproducible from its seed.
// Threads: every callback is raised on the client's own worker thread, as a real network does.
// The frame that produced a batch of callbacks waits until the worker has raised them all, so what
// subscribers post to the main thread is queued before that frame's updates run. Calls are made
// on the main thread; the readiness queries are safe from any thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/MediationClient.h"
#include "engine/platform/MediationVideoView.h"

namespace engine {

class Application;
class Reflector;

class MediationLocalClient : public MediationClient {
public:
    // Error codes of the load-failed and display-failed callbacks.
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotInitialized = 1;
    static constexpr int kErrorNotReady = 2;
    static constexpr int kErrorDisplayFailed = 3;

    struct Options {
        float InitDelaySeconds = 0.5f;  // from InitializeSdk to the initialised callback
        float LoadDelaySeconds = 1.0f;  // from LoadRewardedAd to loaded or load-failed
        float VideoSeconds = 5.0f;      // countdown of the placeholder video
        MediationConsentDialogState ConsentDialogState = MediationConsentDialogState::Unknown;
        bool FailEveryLoad = false;  // a network without fill: every load fails
        int FailedLoads = 0;         // the next this many loads fail
        int FailedShows = 0;         // the next this many shows fail

        void Reflect(Reflector& r);
    };

    // Hooks itself into the current application's input stage when there is one.
    MediationLocalClient();
    explicit MediationLocalClient(Options i_Options);
    ~MediationLocalClient() override;

    void SetSdkKey(const std::string& i_SdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() const override;
    void SetHasUserConsent(bool i_HasUserConsent) override;
    bool HasUserConsent() const override;
    void LoadRewardedAd(const std::string& i_AdUnitId) override;
    bool IsRewardedAdReady(const std::string& i_AdUnitId) const override;
    void ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement) override;
    void ShowMediationDebugger() override;

    // Advances the client's clock and raises what came due. The input stage calls it; code that
    // runs the client without an application calls it itself.
    void Advance(float i_Seconds);

    // The placeholder video. A null view selects the headless one.
    void SetVideoView(std::shared_ptr<MediationVideoView> i_View);
    bool IsVideoPlaying() const;
    std::optional<MediationVideoView::Playback> CurrentVideo() const;
    // Closes the video before the end of its countdown, without reward. False when none plays.
    bool Skip();
    // Runs the countdown out at once: the reward is earned; the video stays until closed.
    bool Finish();
    // The close button: closes the video once its countdown is over. False before that.
    bool Close();
    // A tap on the video.
    bool Click();

    // Failure injection (tests and the local-network settings).
    void FailNextLoads(int i_Count);
    void FailNextShows(int i_Count);
    void SetFailEveryLoad(bool i_Fail);

    // For tools and tests. The SDK key itself is never handed out.
    bool HasSdkKey() const;
    size_t LoadRequests() const;
    size_t DebuggerRequests() const;
    // A readable summary of the network's state (what the debugger shows).
    std::string DebuggerReport() const;

private:
    struct Unit {
        bool loading = false;
        float remaining = 0;
        bool ready = false;
    };
    using Delivery = std::function<void()>;

    void Queue(Delivery i_Delivery);  // caller holds m_Lock
    void Flush();
    void WorkerLoop();
    bool EndVideo(bool i_RequireReward);
    std::string ReportLocked() const;

    mutable std::mutex m_Lock;  // everything below up to the worker's part
    Options m_Options;
    std::string m_SdkKey;
    bool m_InitRequested = false;
    bool m_Initialized = false;
    float m_InitRemaining = 0;
    bool m_HasUserConsent = false;
    std::map<std::string, Unit> m_Units;
    std::optional<MediationVideoView::Playback> m_Video;
    std::shared_ptr<MediationVideoView> m_View;
    std::vector<Delivery> m_Outbox;
    size_t m_LoadRequests = 0;
    size_t m_DebuggerRequests = 0;

    // The worker.
    std::mutex m_WorkLock;
    std::condition_variable m_WorkReady;
    std::condition_variable m_WorkDone;
    std::vector<Delivery> m_Work;
    uint64_t m_Submitted = 0;
    uint64_t m_Delivered = 0;
    bool m_Stop = false;
    std::thread m_Worker;

    Application* m_App = nullptr;
    int m_HookId = 0;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace engine
