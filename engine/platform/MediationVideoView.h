#pragma once
// The screen of the local mediation client's placeholder "video": a countdown, then a close
// button. The client calls the view on the main thread; the view answers through the client's
// Skip, Finish and Close. Headless runs use MediationHeadlessVideoView.
#include <string>

namespace engine {

class MediationLocalClient;

class MediationVideoView {
public:
    struct Playback {
        std::string AdUnitId;
        std::string Placement;
        float Duration = 0;       // seconds of the countdown
        float Elapsed = 0;
        bool RewardEarned = false;  // the countdown ran out (or was finished): closing now rewards

        float Remaining() const { return Elapsed >= Duration ? 0.0f : Duration - Elapsed; }
    };

    virtual ~MediationVideoView() = default;

    virtual void OnVideoOpened(const Playback& i_Playback, MediationLocalClient& i_Client) = 0;
    // Once per frame while the video is on screen.
    virtual void OnVideoProgress(const Playback& i_Playback, MediationLocalClient& i_Client) = 0;
    virtual void OnVideoClosed(const Playback& i_Playback) = 0;
};

}  // namespace engine
