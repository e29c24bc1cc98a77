/*
 * Holds typed text in two buffers: Push appends to a queue while input is active, and BeginFrame
 * turns that queue into the text FrameText returns.
 */
#include "engine/input/TextInput.h"

namespace engine {
namespace {
struct State {
    std::string queued, frame;
    bool active = false;
} g;
}  // namespace

void TextInput::Start() { g.active = true; }
void TextInput::Stop() {
    g.active = false;
    g.queued.clear();
}
bool TextInput::IsActive() { return g.active; }

void TextInput::Push(std::string_view i_Utf8) {
    if (g.active) g.queued.append(i_Utf8);
}

void TextInput::BeginFrame() {
    g.frame.swap(g.queued);
    g.queued.clear();
}

// The view stays good only until the next BeginFrame or Reset.
std::string_view TextInput::FrameText() { return g.frame; }

void TextInput::Reset() {
    g.queued.clear();
    g.frame.clear();
    g.active = false;
}

}  // namespace engine
