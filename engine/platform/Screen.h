#pragma once
// The screen the game fills: the window's size in pixels and the display's density. Headless
// runs report the configured size. The window backend keeps these current through Pointer.
namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();  // 0 when the display does not say
    static float Aspect();  // width / height
};

}  // namespace engine
