#pragma once
// Reads the system's pending events (through SDL) into the engine's input state: the mouse is
// pointer 0 and touch fingers are pointers 1 and up, in window pixels; keys go to Keyboard,
// typed text to TextInput (while it is started), pause and focus to AppLifecycle. SDL must be
// initialised (the window does it).
namespace engine {

class SdlEventPump {
public:
    struct Result {
        bool quit = false;     // the user asked to close the game
        bool resized = false;  // the window changed size; width and height are the new size
        int width = 0;
        int height = 0;
    };
    // i_Width and i_Height are the window's size in window pixels (touch positions arrive as
    // fractions of it).
    static Result Pump(int i_Width, int i_Height);
    // Forgets which fingers are down (their pointer ids become free).
    static void ResetFingers();
};

}  // namespace engine
