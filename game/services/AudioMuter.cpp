/*
 * Mutes playing sources and later gives them their sound back, matching the remembered addresses
 * against a fresh scene search.
 */
#include "services/AudioMuter.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace CorvaneSDKSlim {

void AudioMuter::Mute(engine::Scene& i_Scene) {
    std::vector<engine::AudioSource*> sources;
    i_Scene.FindComponents(sources);
    for (engine::AudioSource* s : sources) {
        // Skipping muted sources also keeps a repeated Mute from remembering the same source
        // twice.
        if (!s->IsPlaying() || s->Mute()) continue;
        s->SetMute(true);
        m_Muted.push_back(s);
    }
}

void AudioMuter::Unmute(engine::Scene& i_Scene) {
    if (m_Muted.empty()) return;
    std::vector<engine::AudioSource*> alive;
    i_Scene.FindComponents(alive, true);
    for (engine::AudioSource* s : alive)
        if (std::find(m_Muted.begin(), m_Muted.end(), s) != m_Muted.end()) s->SetMute(false);
    // Drops the entries of destroyed sources too, so a later Unmute cannot match them.
    m_Muted.clear();
}

}  // namespace CorvaneSDKSlim
