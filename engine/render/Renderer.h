#pragma once
// Draws a frame: the scene through each enabled camera in depth order, then the 2D draw list
// over it. Backends: NullRenderer (headless: does nothing) and GlRenderer (OpenGL 3.3 core,
// made by the window).
#include <cstdint>
#include <vector>

namespace engine {

class Scene;
class DrawList2D;

struct RenderTarget {
    int width = 0;   // pixels of the surface drawn into
    int height = 0;
    float overlayScale = 1;  // surface pixels per window pixel (the 2D list is in window pixels)
};

struct RenderStats {
    int drawCalls = 0;
    int meshes = 0;
    int outlines = 0;
    int particles = 0;
    int lines = 0;
    int overlayCommands = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void RenderFrame(Scene& i_Scene, const DrawList2D* i_Overlay, const RenderTarget& i_Target) = 0;
    // The pixels of the frame just drawn, RGBA8, top row first; false when the backend has none.
    virtual bool ReadPixels(std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height) = 0;
    virtual bool IsHeadless() const = 0;
    // Counts of the last frame.
    const RenderStats& Stats() const { return m_Stats; }

protected:
    RenderStats m_Stats;
};

}  // namespace engine
