#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context. Open registers two hooks
// on the application: at the input stage it pumps the system's events into the engine's input
// (pointer, keyboard, text, pause and focus; closing the window asks the application to quit),
// at the render stage it draws the scene, then the 2D overlay, and swaps.
// The application's own input hook (Pointer/Keyboard/TextInput::BeginFrame) should come after
// Open's, so events pumped this frame are seen this frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;
class DrawList2D;
class Renderer;

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Duel";
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;  // for tests and tools that only want the pixels
    int samples = 4;      // multisampling; falls back to none when the system has no such format
};

class Window {
public:
    explicit Window(Application& i_App);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // No display, or no OpenGL 3.3: a DeviceError with a one-line message. A display driver
    // that draws nowhere (SDL's "offscreen" or "dummy") counts as no display unless it was
    // asked for through SDL_VIDEODRIVER.
    void Open(const WindowOptions& i_Options = {});
    void Close();
    bool IsOpen() const;

    // The list the interface fills each frame, drawn over the scene (null draws none).
    void SetOverlay(const DrawList2D* i_Overlay);

    // What the hooks do, callable directly by tools and tests.
    void PumpEvents();
    void Present();

    // Draws the current state and writes it to a PNG file (without showing it).
    bool SaveScreenshot(const std::string& i_Path);
    // Draws the current state and reads its pixels (RGBA8, top row first).
    bool Capture(std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height);

    void SetSize(int i_Width, int i_Height);
    int Width() const;   // window pixels
    int Height() const;
    float Dpi() const;
    Renderer& GetRenderer();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
