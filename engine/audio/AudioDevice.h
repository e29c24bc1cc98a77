#pragma once
// Where sound sources send their sounds. A device plays voices: one clip at a gain, once or looping,
// until it ends or is stopped. Start-up installs the device (the null device when headless or when
// no output exists); until then the null device serves. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;  // 0 is never a voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual const char* Name() const = 0;
    // Starts the clip at the given gain (0 plays silently). The device keeps the clip alive while
    // the voice lasts.
    virtual VoiceId Play(AudioClipPtr i_Clip, float i_Gain, bool i_Loop) = 0;
    virtual void Stop(VoiceId i_Voice) = 0;
    virtual void SetPaused(VoiceId i_Voice, bool i_Paused) = 0;
    virtual void SetGain(VoiceId i_Voice, float i_Gain) = 0;
    // True from Play until the voice ends or is stopped; a paused voice still counts.
    virtual bool IsActive(VoiceId i_Voice) const = 0;

    static AudioDevice& Current();
    // Replaces the installed device (null installs a fresh null device). Voices of the old device
    // end with it.
    static void Install(std::unique_ptr<AudioDevice> i_Device);

protected:
    // Voice ids are unique across devices, so a source holding a voice of a replaced device never
    // reaches another sound by mistake.
    static VoiceId NextVoiceId();
};

}  // namespace engine
