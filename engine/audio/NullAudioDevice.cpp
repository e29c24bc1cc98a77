/*
 * Imitates playback by keeping times instead of making sound. Play records the request and starts
 * a voice, and Finished works out on demand how long that voice has run against its clip's length.
 * Ended voices stay in the map until the next Play, so queries test Finished as well as presence.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/time/Time.h"

namespace engine {

VoiceId NullAudioDevice::Play(AudioClipPtr i_Clip, float i_Gain, bool i_Loop) {
    if (!i_Clip) return 0;
    // Voices that ended are forgotten here, so a long run does not keep every sound it made.
    std::erase_if(m_Voices, [&](const auto& v) { return Finished(v.second); });
    const VoiceId id = NextVoiceId();
    // At 4096 records the oldest 2048 go at once, so the costly shift of the vector happens once
    // in many plays.
    if (m_Played.size() >= kMaxRecords) m_Played.erase(m_Played.begin(), m_Played.begin() + kMaxRecords / 2);
    m_Played.push_back(PlayRecord{id, i_Clip->Name(), i_Gain, i_Loop});
    m_Voices.emplace(id, Voice{std::move(i_Clip), i_Gain, i_Loop, false, Time::UnscaledTime()});
    return id;
}

void NullAudioDevice::Stop(VoiceId i_Voice) { m_Voices.erase(i_Voice); }

void NullAudioDevice::SetPaused(VoiceId i_Voice, bool i_Paused) {
    auto it = m_Voices.find(i_Voice);
    // Pausing twice would add the same stretch of time twice, so an unchanged state is ignored.
    if (it == m_Voices.end() || it->second.paused == i_Paused) return;
    Voice& v = it->second;
    const float now = Time::UnscaledTime();
    // Started at 10 s and paused at 12 s, a voice has playedBefore 2; resumed at 20 s, it has
    // played 3 s at 21 s.
    if (i_Paused) v.playedBefore += now - v.resumedAt;
    else v.resumedAt = now;
    v.paused = i_Paused;
}

void NullAudioDevice::SetGain(VoiceId i_Voice, float i_Gain) {
    auto it = m_Voices.find(i_Voice);
    if (it != m_Voices.end()) it->second.gain = i_Gain;
}

bool NullAudioDevice::Finished(const Voice& i_Voice) const {
    if (i_Voice.loop) return false;
    const float played = i_Voice.playedBefore + (i_Voice.paused ? 0.0f : Time::UnscaledTime() - i_Voice.resumedAt);
    return played >= i_Voice.clip->Length();
}

bool NullAudioDevice::IsActive(VoiceId i_Voice) const {
    auto it = m_Voices.find(i_Voice);
    return it != m_Voices.end() && !Finished(it->second);
}

float NullAudioDevice::Gain(VoiceId i_Voice) const {
    auto it = m_Voices.find(i_Voice);
    return it != m_Voices.end() && !Finished(it->second) ? it->second.gain : -1.0f;
}

size_t NullAudioDevice::ActiveCount() const {
    size_t n = 0;
    for (const auto& [id, v] : m_Voices) n += Finished(v) ? 0 : 1;
    return n;
}

}  // namespace engine
