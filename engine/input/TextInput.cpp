/*
 * Holds typed text back until a frame begins, so readers see one stable string per frame. Push
 * adds to the queue only between Start and Stop, and BeginFrame replaces the previous frame's text
 * with what was queued.
 */
#include "engine/input/TextInput.h"

namespace engine {
namespace {
struct TextInputState {
    std::string queued, frame;
    bool active = false;
} s_TextInputState;
}  // namespace

void TextInput::Start() { s_TextInputState.active = true; }
void TextInput::Stop() {
    s_TextInputState.active = false;
    // Drops text not yet delivered; the current frame's text stays readable.
    s_TextInputState.queued.clear();
}
bool TextInput::IsActive() { return s_TextInputState.active; }

void TextInput::Push(std::string_view i_Utf8) {
    if (s_TextInputState.active) s_TextInputState.queued.append(i_Utf8);
}

void TextInput::BeginFrame() {
    s_TextInputState.frame.swap(s_TextInputState.queued);
    s_TextInputState.queued.clear();
}

// The view points into the frame string, so it must not be kept past the next BeginFrame or Reset.
std::string_view TextInput::FrameText() { return s_TextInputState.frame; }

void TextInput::Reset() {
    s_TextInputState.queued.clear();
    s_TextInputState.frame.clear();
    s_TextInputState.active = false;
}

}  // namespace engine
