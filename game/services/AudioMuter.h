#pragma once
// Silences the game while an ad plays: muting takes every sound source of the scene that is
// playing and not muted, mutes it and remembers it; unmuting gives the remembered sources that
// still exist their sound back. Sources that were muted or silent before stay as they were.
#include <vector>

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

namespace CorvaneSDKSlim {

class AudioMuter {
public:
    void Mute(engine::Scene& i_Scene);
    void Unmute(engine::Scene& i_Scene);
    // Sources muted by this muter and not yet given back.
    size_t MutedCount() const { return m_Muted.size(); }

private:
    // Compared by address only: a remembered source is touched after it is found alive again.
    std::vector<engine::AudioSource*> m_Muted;
};

}  // namespace CorvaneSDKSlim
