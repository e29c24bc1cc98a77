#pragma once
// A component that plays sounds through the installed audio device: its own clip (Play, Stop,
// Pause) and any number of one-shot sounds over it. Mute silences everything the source plays
// without stopping it; disabling or destroying the source stops it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    void Reflect(Reflector& r) override;

    const AudioClipPtr& Clip() const { return m_Clip; }
    // A new clip takes effect at the next Play.
    void SetClip(AudioClipPtr i_Clip) { m_Clip = std::move(i_Clip); }
    float Volume() const { return m_Volume; }
    void SetVolume(float i_Volume);  // clamped to [0, 1]
    bool Mute() const { return m_Mute; }
    void SetMute(bool i_Mute);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool i_Loop) { m_Loop = i_Loop; }
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool i_Play) { m_PlayOnAwake = i_Play; }

    // Starts the clip from its beginning (restarting it when it plays); nothing without a clip.
    void Play();
    // Stops the clip and every one-shot sound.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once at Volume() * i_VolumeScale, over whatever the source plays.
    void PlayOneShot(AudioClipPtr i_Clip, float i_VolumeScale = 1.0f);
    // True while the source's own clip plays (not paused, not ended).
    bool IsPlaying() const;
    bool IsPaused() const { return m_Paused; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float Gain(float i_Scale) const { return m_Mute ? 0.0f : m_Volume * i_Scale; }
    void ApplyGain();
    void ForgetEndedOneShots();

    AudioClipPtr m_Clip;
    float m_Volume = 1.0f;
    bool m_Mute = false;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    bool m_Paused = false;
    VoiceId m_Voice = 0;
    std::vector<OneShot> m_OneShots;
};

}  // namespace engine
