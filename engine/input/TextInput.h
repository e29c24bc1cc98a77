#pragma once
// Typed text for the interface's input field, as UTF-8. The window backend queues what the
// system's text input reports (composed characters, not key presses) while text input is
// started; BeginFrame makes it this frame's text. Editing keys come from Keyboard.
#include <string>
#include <string_view>

namespace engine {

class TextInput {
public:
    // The input field asks for text while it has focus; the window switches the system's text
    // input (and on-screen keyboards) on and off to match.
    static void Start();
    static void Stop();
    static bool IsActive();

    static void Push(std::string_view i_Utf8);
    static void BeginFrame();
    // Text typed during this frame (empty when none).
    static std::string_view FrameText();

    static void Reset();
};

}  // namespace engine
