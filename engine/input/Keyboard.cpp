/*
 * Turns queued key changes into per-frame state. Push only appends to a queue; BeginFrame replays
 * it in order over the held keys and derives the edges, and the queries read the result. A change
 * therefore stays invisible to them until the next BeginFrame.
 */
#include "engine/input/Keyboard.h"

#include <array>
#include <vector>

namespace engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(Key::Count);
struct Change {
    Key key;
    bool down;
    bool repeat;
};
struct KeyboardState {
    std::vector<Change> queued;
    std::array<bool, kKeys> down{}, wentDown{}, wentUp{}, pressed{};
} s_KeyboardState;
// Out-of-range keys share slot 0, which belongs to Unknown. Push refuses Unknown, so the slot
// stays false and such a query answers false.
size_t Index(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }
}  // namespace

void Keyboard::Push(Key i_Key, bool i_Down, bool i_Repeat) {
    if (i_Key == Key::Unknown || i_Key >= Key::Count) return;
    s_KeyboardState.queued.push_back({i_Key, i_Down, i_Repeat});
}

void Keyboard::BeginFrame() {
    s_KeyboardState.wentDown.fill(false);
    s_KeyboardState.wentUp.fill(false);
    s_KeyboardState.pressed.fill(false);
    for (const Change& c : s_KeyboardState.queued) {
        const size_t i = Index(c.key);
        if (c.down) {
            // Auto-repeat of a held key sets pressed but no new wentDown. A press and release
            // queued together leave both edges set and down false.
            if (!s_KeyboardState.down[i]) s_KeyboardState.wentDown[i] = true;
            s_KeyboardState.down[i] = true;
            s_KeyboardState.pressed[i] = true;
        } else if (s_KeyboardState.down[i]) {
            s_KeyboardState.down[i] = false;
            s_KeyboardState.wentUp[i] = true;
        }
    }
    s_KeyboardState.queued.clear();
}

bool Keyboard::IsDown(Key k) { return k != Key::Unknown && s_KeyboardState.down[Index(k)]; }
bool Keyboard::WentDown(Key k) { return k != Key::Unknown && s_KeyboardState.wentDown[Index(k)]; }
bool Keyboard::WentUp(Key k) { return k != Key::Unknown && s_KeyboardState.wentUp[Index(k)]; }
bool Keyboard::Pressed(Key k) { return k != Key::Unknown && s_KeyboardState.pressed[Index(k)]; }

void Keyboard::Reset() {
    s_KeyboardState.queued.clear();
    s_KeyboardState.down.fill(false);
    s_KeyboardState.wentDown.fill(false);
    s_KeyboardState.wentUp.fill(false);
    s_KeyboardState.pressed.fill(false);
}

}  // namespace engine
