#pragma once
// The device of headless runs and machines without sound output: plays nothing audible, keeps
// time on the engine's unscaled clock (so a clip "ends" after its length), and records the
// latest requests (up to kMaxRecords) so tests can check what was asked to play.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    struct PlayRecord {
        VoiceId voice;
        std::string clip;
        float gain;
        bool loop;
    };

    const char* Name() const override { return "null"; }
    VoiceId Play(AudioClipPtr i_Clip, float i_Gain, bool i_Loop) override;
    void Stop(VoiceId i_Voice) override;
    void SetPaused(VoiceId i_Voice, bool i_Paused) override;
    void SetGain(VoiceId i_Voice, float i_Gain) override;
    bool IsActive(VoiceId i_Voice) const override;

    // A long headless run (autoplay, the lab) plays sounds without end; older records are
    // dropped, the oldest half at a time, once this many are kept.
    static constexpr size_t kMaxRecords = 4096;

    const std::vector<PlayRecord>& Played() const { return m_Played; }
    void ClearRecords() { m_Played.clear(); }
    // Current gain of an active voice (-1 when it is not active).
    float Gain(VoiceId i_Voice) const;
    size_t ActiveCount() const;

private:
    struct Voice {
        AudioClipPtr clip;
        float gain;
        bool loop;
        bool paused = false;
        float resumedAt;          // unscaled time the voice last started running
        float playedBefore = 0;   // seconds played before the last pause
    };
    bool Finished(const Voice& i_Voice) const;

    std::unordered_map<VoiceId, Voice> m_Voices;
    std::vector<PlayRecord> m_Played;
};

}  // namespace engine
