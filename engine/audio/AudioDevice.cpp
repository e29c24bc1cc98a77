/*
 * Holds the installed device in a function-local static, falls back to a null device on first use,
 * and numbers voices from one counter shared by the devices.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> s_Device;
    return s_Device;
}
}  // namespace

AudioDevice& AudioDevice::Current() {
    auto& device = Installed();
    if (!device) device = std::make_unique<NullAudioDevice>();
    return *device;
}

VoiceId AudioDevice::NextVoiceId() {
    static VoiceId s_Next = 0;
    return ++s_Next;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> i_Device) {
    // Destroys the old device before a fallback null device is built; a device passed in already
    // exists by then.
    Installed().reset();
    Installed() = i_Device ? std::move(i_Device) : std::make_unique<NullAudioDevice>();
}

}  // namespace engine
