#pragma once
// Pointer (mouse and touch) data in window pixels, origin top-left, y down. The window backend
// pushes events as SDL reports them; headless runs, tests and autoplay inject the same events.
// The interface's event system reads each frame's events first; what it does not consume reaches
// the game's input manager.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    int pointerId = 0;  // 0 for the mouse, touch fingers from 1
    Vec2 position{0};
    uint64_t frame = 0;  // frame in which it was delivered (filled by Pointer::Push)
};

class Pointer {
public:
    // Queues an event for the next frame's input stage.
    static void Push(PointerEvent i_Event);
    // Moves the queued events into this frame's list and updates the held state. Called once per
    // frame by the application's input stage.
    static void BeginFrame();
    // Time::FrameCount() at the last BeginFrame, so the input hook that runs first in a frame
    // can begin it exactly once.
    static uint64_t BegunFrame();
    static const std::vector<PointerEvent>& FrameEvents();
    // Marks an event of this frame as taken by the interface.
    static void Consume(size_t i_Index);
    static bool IsConsumed(size_t i_Index);

    // Held state after this frame's events.
    static bool IsDown(int i_PointerId = 0);
    static bool WentDown(int i_PointerId = 0);  // pressed during this frame
    static bool WentUp(int i_PointerId = 0);    // released during this frame
    static Vec2 Position(int i_PointerId = 0);
    static int TouchCount();  // pointers currently down

    // Screen metrics (the window backend sets them; headless uses the configured size).
    static void SetScreen(int i_Width, int i_Height, float i_Dpi);
    static int ScreenWidth();
    static int ScreenHeight();
    static float Dpi();

    static void Reset();
};

}  // namespace engine
