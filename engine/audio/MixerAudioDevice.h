#pragma once
// The device of window runs: the system's sound output through SDL2_mixer. Each voice is one
// mixer channel; clips are converted once to the output format and kept while anything may
// still play them. Opening fails with a DeviceError (Audio) when there is no sound output, and a
// driver that plays nowhere (SDL's "dummy" or "disk") counts as none unless it was asked for
// through SDL_AUDIODRIVER (tests use "disk" to read back what was mixed). Sound is optional for
// the game: OpenOrSilent falls back to the null device instead.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kVoices = 32;

    MixerAudioDevice();
    // The mixer, or the null device when there is no sound output; o_Missing then holds the
    // one-line reason (empty when the mixer opened).
    static std::unique_ptr<AudioDevice> OpenOrSilent(std::string& o_Missing);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    const char* Name() const override { return "mixer"; }
    // 0 (and nothing plays) when every voice is busy.
    VoiceId Play(AudioClipPtr i_Clip, float i_Gain, bool i_Loop) override;
    void Stop(VoiceId i_Voice) override;
    void SetPaused(VoiceId i_Voice, bool i_Paused) override;
    void SetGain(VoiceId i_Voice, float i_Gain) override;
    bool IsActive(VoiceId i_Voice) const override;

    // The SDL audio driver in use and the output rate, for diagnostics.
    const char* DriverName() const;
    int OutputRate() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
