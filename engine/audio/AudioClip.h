#pragma once
// A sound held in memory: interleaved float PCM in [-1, 1] with its channel count and rate.
// Clips are shared (sources and the device's voices keep them alive while they play).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Throws std::invalid_argument when the format is unusable (channels other than 1 or 2,
    // a non-positive rate, or a sample count that is not a whole number of frames).
    AudioClip(std::string i_Name, std::vector<float> i_Samples, int i_Channels, int i_SampleRate);

    const std::string& Name() const { return m_Name; }
    const std::vector<float>& Samples() const { return m_Samples; }
    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    size_t FrameCount() const { return m_Samples.size() / static_cast<size_t>(m_Channels); }
    // Seconds of sound.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(m_SampleRate); }

private:
    std::string m_Name;
    std::vector<float> m_Samples;
    int m_Channels;
    int m_SampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
