/*
 * Turns queued key changes into per-frame state held in one global. Push only appends; BeginFrame
 * clears last frame's edges, replays the queue in order and empties it, so queries change only
 * there or in Reset. A key pressed and released between two frames reports both edges while IsDown
 * is false.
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
struct State {
    std::vector<Change> queued;
    std::array<bool, kKeys> down{}, wentDown{}, wentUp{}, pressed{};
} g;
// Out-of-range keys share slot 0, which stays false because Push rejects Key::Unknown.
size_t Index(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }
}  // namespace

void Keyboard::Push(Key i_Key, bool i_Down, bool i_Repeat) {
    if (i_Key == Key::Unknown || i_Key >= Key::Count) return;
    g.queued.push_back({i_Key, i_Down, i_Repeat});
}

void Keyboard::BeginFrame() {
    g.wentDown.fill(false);
    g.wentUp.fill(false);
    g.pressed.fill(false);
    for (const Change& c : g.queued) {
        const size_t i = Index(c.key);
        if (c.down) {
            // A down for a key already held, such as an auto-repeat, sets pressed but raises no
            // new edge.
            if (!g.down[i]) g.wentDown[i] = true;
            g.down[i] = true;
            g.pressed[i] = true;
        } else if (g.down[i]) {
            // A release counts only if the key was held, so a stray one raises no edge.
            g.down[i] = false;
            g.wentUp[i] = true;
        }
    }
    g.queued.clear();
}

bool Keyboard::IsDown(Key k) { return k != Key::Unknown && g.down[Index(k)]; }
bool Keyboard::WentDown(Key k) { return k != Key::Unknown && g.wentDown[Index(k)]; }
bool Keyboard::WentUp(Key k) { return k != Key::Unknown && g.wentUp[Index(k)]; }
bool Keyboard::Pressed(Key k) { return k != Key::Unknown && g.pressed[Index(k)]; }

void Keyboard::Reset() {
    g.queued.clear();
    g.down.fill(false);
    g.wentDown.fill(false);
    g.wentUp.fill(false);
    g.pressed.fill(false);
}

}  // namespace engine
