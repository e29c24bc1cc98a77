#pragma once
// A device the game cannot run without is missing: no display, no OpenGL 3.3 context, no audio
// output. The message is one line meant for the player; start-up reports it and exits with 2.
#include <stdexcept>
#include <string>

namespace engine {

class DeviceError : public std::runtime_error {
public:
    enum class Device { Display, GlContext, Audio };
    DeviceError(Device i_Device, const std::string& i_Message) : std::runtime_error(i_Message), m_Device(i_Device) {}
    Device GetDevice() const { return m_Device; }

private:
    Device m_Device;
};

}  // namespace engine
