#pragma once
// The placeholder video screen of headless runs: nobody is there to press close, so the video
// closes itself as soon as its countdown has run out (the reward is earned by then).
#include "engine/platform/MediationVideoView.h"

namespace engine {

class MediationHeadlessVideoView : public MediationVideoView {
public:
    void OnVideoOpened(const Playback& i_Playback, MediationLocalClient& i_Client) override;
    void OnVideoProgress(const Playback& i_Playback, MediationLocalClient& i_Client) override;
    void OnVideoClosed(const Playback& i_Playback) override;
};

}  // namespace engine
