/*
 * Acts only on progress: an update that reports the reward as earned calls Close on the client,
 * which ends the video and calls OnVideoClosed in turn.
 */
#include "engine/platform/MediationHeadlessVideoView.h"

#include "engine/platform/MediationLocalClient.h"

namespace engine {

void MediationHeadlessVideoView::OnVideoOpened(const Playback&, MediationLocalClient&) {}

void MediationHeadlessVideoView::OnVideoProgress(const Playback& i_Playback, MediationLocalClient& i_Client) {
    if (i_Playback.RewardEarned) i_Client.Close();
}

void MediationHeadlessVideoView::OnVideoClosed(const Playback&) {}

}  // namespace engine
