/*
 * Buffers pointer events and derives per-pointer state from them once a frame. Push fills the
 * queue; BeginFrame makes it the current list, then replays it in order to update positions, held
 * flags and edges. Consumed marks run parallel to that list by index and last until the next
 * BeginFrame.
 */
#include "engine/input/Pointer.h"

#include <algorithm>
#include <map>

#include "engine/time/Time.h"

namespace engine {
namespace {
struct State {
    std::vector<PointerEvent> queued, frame;
    std::vector<bool> consumed;
    std::map<int, Vec2> position;
    std::map<int, bool> down, wentDown, wentUp;
    int width = 540, height = 960;
    float dpi = 160;
    // No frame count equals this before the first BeginFrame, so frame 0 also reads as not yet
    // begun.
    uint64_t begun = UINT64_MAX;
} g;
}  // namespace

void Pointer::Push(PointerEvent i_Event) { g.queued.push_back(i_Event); }

void Pointer::BeginFrame() {
    g.begun = Time::FrameCount();
    g.frame.clear();
    // Swapping after the clear leaves the queue empty and reuses both buffers. Events pushed from
    // here on wait for the next frame.
    g.frame.swap(g.queued);
    g.consumed.assign(g.frame.size(), false);
    // Ids seen before keep their map entries; only the edge flags are lowered.
    for (auto& [id, v] : g.wentDown) v = false;
    for (auto& [id, v] : g.wentUp) v = false;
    for (PointerEvent& e : g.frame) {
        e.frame = Time::FrameCount();
        g.position[e.pointerId] = e.position;
        if (e.type == PointerEvent::Type::Down) {
            g.down[e.pointerId] = true;
            // A tap that starts and ends within one frame sets both edges and leaves the pointer
            // up.
            g.wentDown[e.pointerId] = true;
        } else if (e.type == PointerEvent::Type::Up) {
            g.down[e.pointerId] = false;
            g.wentUp[e.pointerId] = true;
        }
    }
}

uint64_t Pointer::BegunFrame() { return g.begun; }

const std::vector<PointerEvent>& Pointer::FrameEvents() { return g.frame; }
void Pointer::Consume(size_t i) {
    if (i < g.consumed.size()) g.consumed[i] = true;
}
bool Pointer::IsConsumed(size_t i) { return i < g.consumed.size() && g.consumed[i]; }

bool Pointer::IsDown(int id) { auto it = g.down.find(id); return it != g.down.end() && it->second; }
bool Pointer::WentDown(int id) { auto it = g.wentDown.find(id); return it != g.wentDown.end() && it->second; }
bool Pointer::WentUp(int id) { auto it = g.wentUp.find(id); return it != g.wentUp.end() && it->second; }
// The last position stays readable after release; an id never seen gives (0, 0).
Vec2 Pointer::Position(int id) { auto it = g.position.find(id); return it != g.position.end() ? it->second : Vec2(0); }
int Pointer::TouchCount() {
    return static_cast<int>(std::count_if(g.down.begin(), g.down.end(), [](auto& p) { return p.second; }));
}

void Pointer::SetScreen(int w, int h, float dpi) {
    g.width = w;
    g.height = h;
    g.dpi = dpi;
}
int Pointer::ScreenWidth() { return g.width; }
int Pointer::ScreenHeight() { return g.height; }
float Pointer::Dpi() { return g.dpi; }

// Screen metrics return to their defaults too, so SetScreen must be called again if they differ.
void Pointer::Reset() { g = State{}; }

}  // namespace engine
