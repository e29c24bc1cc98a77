/*
 * Collects pointer events as they arrive and hands them out one frame at a time. Push fills a
 * queue; BeginFrame makes that queue the frame's list and replays it into held state, edges and
 * last positions per pointer id. Consume and IsConsumed then work on indices into that list, so an
 * index means nothing after the next BeginFrame.
 */
#include "engine/input/Pointer.h"

#include <algorithm>
#include <map>

#include "engine/time/Time.h"

namespace engine {
namespace {
struct PointerState {
    std::vector<PointerEvent> queued, frame;
    std::vector<bool> consumed;
    std::map<int, Vec2> position;
    std::map<int, bool> down, wentDown, wentUp;
    int width = 540, height = 960;
    float dpi = 160;
    // Starts at a value no real frame count reaches, so BegunFrame cannot match the current frame
    // before the first BeginFrame.
    uint64_t begun = UINT64_MAX;
} s_PointerState;
}  // namespace

void Pointer::Push(PointerEvent i_Event) { s_PointerState.queued.push_back(i_Event); }

void Pointer::BeginFrame() {
    s_PointerState.begun = Time::FrameCount();
    s_PointerState.frame.clear();
    // Swapping after the clear empties the queue and lets the two vectors trade their storage
    // instead of allocating anew each frame.
    s_PointerState.frame.swap(s_PointerState.queued);
    s_PointerState.consumed.assign(s_PointerState.frame.size(), false);
    // Edges last one frame, while down carries over. A tap that starts and ends within one frame
    // reports both edges, though IsDown is already false.
    for (auto& [id, v] : s_PointerState.wentDown) v = false;
    for (auto& [id, v] : s_PointerState.wentUp) v = false;
    for (PointerEvent& e : s_PointerState.frame) {
        e.frame = Time::FrameCount();
        s_PointerState.position[e.pointerId] = e.position;
        if (e.type == PointerEvent::Type::Down) {
            s_PointerState.down[e.pointerId] = true;
            s_PointerState.wentDown[e.pointerId] = true;
        } else if (e.type == PointerEvent::Type::Up) {
            s_PointerState.down[e.pointerId] = false;
            s_PointerState.wentUp[e.pointerId] = true;
        }
    }
}

uint64_t Pointer::BegunFrame() { return s_PointerState.begun; }

const std::vector<PointerEvent>& Pointer::FrameEvents() { return s_PointerState.frame; }
void Pointer::Consume(size_t i) {
    if (i < s_PointerState.consumed.size()) s_PointerState.consumed[i] = true;
}
bool Pointer::IsConsumed(size_t i) { return i < s_PointerState.consumed.size() && s_PointerState.consumed[i]; }

bool Pointer::IsDown(int id) { auto it = s_PointerState.down.find(id); return it != s_PointerState.down.end() && it->second; }
bool Pointer::WentDown(int id) { auto it = s_PointerState.wentDown.find(id); return it != s_PointerState.wentDown.end() && it->second; }
bool Pointer::WentUp(int id) { auto it = s_PointerState.wentUp.find(id); return it != s_PointerState.wentUp.end() && it->second; }
// A pointer that has sent no event yet reports the origin; after an Up, its last position remains.
Vec2 Pointer::Position(int id) { auto it = s_PointerState.position.find(id); return it != s_PointerState.position.end() ? it->second : Vec2(0); }
int Pointer::TouchCount() {
    return static_cast<int>(std::count_if(s_PointerState.down.begin(), s_PointerState.down.end(), [](auto& p) { return p.second; }));
}

void Pointer::SetScreen(int w, int h, float dpi) {
    s_PointerState.width = w;
    s_PointerState.height = h;
    s_PointerState.dpi = dpi;
}
int Pointer::ScreenWidth() { return s_PointerState.width; }
int Pointer::ScreenHeight() { return s_PointerState.height; }
float Pointer::Dpi() { return s_PointerState.dpi; }

void Pointer::Reset() { s_PointerState = PointerState{}; }

}  // namespace engine
