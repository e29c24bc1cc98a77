#pragma once
// Key state for debug shortcuts and text editing. The window backend pushes key events as the
// system reports them; tests inject the same. The application's input stage calls BeginFrame
// once per frame, after the window has pumped its events.
#include <cstdint>

namespace engine {

enum class Key : uint16_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Backspace, Tab, Space, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Comma, Period, Slash,
    Count
};

class Keyboard {
public:
    // Queues a change for the next frame; i_Repeat marks the system's auto-repeat of a held key.
    static void Push(Key i_Key, bool i_Down, bool i_Repeat = false);
    static void BeginFrame();

    static bool IsDown(Key i_Key);
    static bool WentDown(Key i_Key);  // pressed this frame
    static bool WentUp(Key i_Key);    // released this frame
    // Pressed or auto-repeated this frame (for text editing keys held down).
    static bool Pressed(Key i_Key);

    static void Reset();
};

}  // namespace engine
