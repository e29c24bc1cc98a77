/*
 * Turns play requests into voices of the current device and remembers their ids. The source's own
 * clip has one voice; each one-shot keeps its id with its scale, so a volume or mute change can be
 * worked out again for it. An id may outlive its sound, so whether it still plays is asked of the
 * device. Enabling may start the clip; disabling and destroying stop it along with the one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/Reflector.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(engine::AudioSource)

namespace engine {

void AudioSource::Reflect(Reflector& r) {
    ReflectClip(r, "clip", m_Clip);
    r("volume", m_Volume)("mute", m_Mute)("loop", m_Loop)("playOnAwake", m_PlayOnAwake);
    if (r.IsReading()) {
        // Data outside the range is reported, whereas SetVolume clamps.
        if (m_Volume < 0.0f || m_Volume > 1.0f)
            r.Fail(Reflector::Join(r.Path(), "volume"), "volume " + std::to_string(m_Volume) + " is outside 0 to 1");
    }
}

void AudioSource::SetVolume(float i_Volume) {
    m_Volume = std::clamp(i_Volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetMute(bool i_Mute) {
    m_Mute = i_Mute;
    ApplyGain();
}

void AudioSource::ApplyGain() {
    AudioDevice& device = AudioDevice::Current();
    if (m_Voice) device.SetGain(m_Voice, Gain(1.0f));
    // Volume 0.5 and scale 0.5 give 0.25. Muting sends 0, and unmuting gets back to 0.25 because
    // the scale was kept.
    for (const OneShot& s : m_OneShots) device.SetGain(s.voice, Gain(s.scale));
}

void AudioSource::ForgetEndedOneShots() {
    const AudioDevice& device = AudioDevice::Current();
    std::erase_if(m_OneShots, [&](const OneShot& s) { return !device.IsActive(s.voice); });
}

void AudioSource::Play() {
    if (!m_Clip) return;
    AudioDevice& device = AudioDevice::Current();
    if (m_Voice) device.Stop(m_Voice);
    // The new voice starts running, so a pause of the old one must not carry over, or IsPlaying
    // would stay false.
    m_Paused = false;
    m_Voice = device.Play(m_Clip, Gain(1.0f), m_Loop);
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Current();
    if (m_Voice) device.Stop(m_Voice);
    m_Voice = 0;
    m_Paused = false;
    for (const OneShot& s : m_OneShots) device.Stop(s.voice);
    m_OneShots.clear();
}

// Pauses the source's own voice only; one-shots play on.
void AudioSource::Pause() {
    if (!m_Voice || m_Paused) return;
    m_Paused = true;
    AudioDevice::Current().SetPaused(m_Voice, true);
}

void AudioSource::UnPause() {
    if (!m_Voice || !m_Paused) return;
    m_Paused = false;
    AudioDevice::Current().SetPaused(m_Voice, false);
}

void AudioSource::PlayOneShot(AudioClipPtr i_Clip, float i_VolumeScale) {
    if (!i_Clip) return;
    // Dropping ended voices here keeps the list from growing over a long run.
    ForgetEndedOneShots();
    const VoiceId voice = AudioDevice::Current().Play(std::move(i_Clip), Gain(i_VolumeScale), false);
    if (voice) m_OneShots.push_back(OneShot{voice, i_VolumeScale});
}

bool AudioSource::IsPlaying() const { return m_Voice && !m_Paused && AudioDevice::Current().IsActive(m_Voice); }

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
