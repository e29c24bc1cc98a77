#pragma once
// The local mediation client's placeholder video drawn by the interface: a full-screen dark panel
// over everything, the placement's name, a countdown with a progress bar, a skip link while the
// countdown runs (closes without reward) and a close button once it is over (closes with it).
// It builds its objects in the current scene when a video opens and removes them when it closes.
#include <string>

#include "engine/platform/MediationVideoView.h"

namespace engine {

class Button;
class Image;
class SceneObject;
class Text;

class MediationCanvasVideoView : public MediationVideoView {
public:
    static constexpr int kSortingOrder = 1000;  // above every game canvas

    ~MediationCanvasVideoView() override;

    void OnVideoOpened(const Playback& i_Playback, MediationLocalClient& i_Client) override;
    void OnVideoProgress(const Playback& i_Playback, MediationLocalClient& i_Client) override;
    void OnVideoClosed(const Playback& i_Playback) override;

    bool IsShown() const { return m_Root != nullptr; }

private:
    void Remove();

    SceneObject* m_Root = nullptr;
    Text* m_Countdown = nullptr;
    Image* m_Progress = nullptr;
    SceneObject* m_Skip = nullptr;
    SceneObject* m_Close = nullptr;
    int m_ShownSeconds = -1;
    bool m_ShownEarned = false;
    char m_Line[48] = {};
};

}  // namespace engine
