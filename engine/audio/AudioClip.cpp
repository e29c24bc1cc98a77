/*
 * Refuses an unusable format at construction, so FrameCount and Length can divide by the channel
 * count and the rate without checks of their own.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string i_Name, std::vector<float> i_Samples, int i_Channels, int i_SampleRate)
    : m_Name(std::move(i_Name)), m_Samples(std::move(i_Samples)), m_Channels(i_Channels), m_SampleRate(i_SampleRate) {
    if (m_Channels != 1 && m_Channels != 2)
        throw std::invalid_argument("audio clip \"" + m_Name + "\": " + std::to_string(m_Channels) +
                                    " channels (1 or 2 expected)");
    if (m_SampleRate <= 0)
        throw std::invalid_argument("audio clip \"" + m_Name + "\": sample rate " + std::to_string(m_SampleRate) +
                                    " is not positive");
    // The channel check above has ruled out a zero divisor. 5 samples on 2 channels leave 1 over
    // and are refused; an empty clip passes with 0 frames.
    if (m_Samples.size() % static_cast<size_t>(m_Channels) != 0)
        throw std::invalid_argument("audio clip \"" + m_Name + "\": " + std::to_string(m_Samples.size()) +
                                    " samples do not make whole frames of " + std::to_string(m_Channels));
}

}  // namespace engine
