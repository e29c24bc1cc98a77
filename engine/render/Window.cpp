/*
 * Owns an SDL window, its OpenGL context and the renderer, and ties them to the application's
 * frame through two hooks. Open starts the video subsystem, creates window, context and renderer
 * in that order, then registers the hooks, which run PumpEvents and Present. The handles live in
 * Impl, whose Shutdown releases them in reverse order and serves both Close and a failed Open.
 * Capture draws without swapping, and SaveScreenshot builds on it.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/input/Pointer.h"
#include "engine/input/SdlEventPump.h"
#include "engine/platform/DeviceError.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kFallbackDpi = 96.0f;

[[noreturn]] void Fail(DeviceError::Device i_Device, const std::string& i_What) {
    throw DeviceError(i_Device, "cannot open the game window: " + i_What);
}

// SDL's last error in brackets, or nothing when it gave none.
std::string Reason() {
    const char* e = SDL_GetError();
    return e && *e ? std::string(" (") + e + ")" : std::string();
}

// Compares the whole variable ignoring case, so "OFFSCREEN" counts as asking for "offscreen"; an
// unset variable counts as not asked.
bool DriverWasAsked(const char* i_Driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && i_Driver && SDL_strcasecmp(asked, i_Driver) == 0;
}

}  // namespace

struct Window::Impl {
    Application& app;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    const DrawList2D* overlay = nullptr;
    int inputHook = 0, renderHook = 0;
    // In window pixels, which on a high-density display can be fewer than the drawable pixels
    // Target reports.
    int width = 0, height = 0;
    float dpi = kFallbackDpi;
    bool videoStarted = false;
    std::vector<uint8_t> capture;

    explicit Impl(Application& i_App) : app(i_App) {}

    void UpdateMetrics() {
        SDL_GetWindowSize(window, &width, &height);
        float ddpi = 0;
        const int display = SDL_GetWindowDisplayIndex(window);
        // A failed query or a zero density gives the fallback, so dpi stays above zero.
        dpi = (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) ? ddpi : kFallbackDpi;
        Pointer::SetScreen(width, height, dpi);
    }

    RenderTarget Target() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        // A window 540 wide with a drawable 1080 wide gives a scale of 2; a width of 0 gives 1
        // instead of dividing by zero.
        return RenderTarget{w, h, width > 0 ? static_cast<float>(w) / static_cast<float>(width) : 1.0f};
    }

    void Draw() { renderer->RenderFrame(app.GetScene(), overlay, Target()); }

    // Tests each handle and clears it afterwards, so it can run after a half-finished Open and
    // again from the destructor after Close. A hook value of 0 means none is registered.
    void Shutdown() {
        if (inputHook) app.RemoveHook(inputHook);
        if (renderHook) app.RemoveHook(renderHook);
        inputHook = renderHook = 0;
        // GL calls act on the current context, so it is made current before the renderer goes, and
        // the renderer goes before the context is deleted.
        if (context && window) SDL_GL_MakeCurrent(window, context);
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted = false;
        SdlEventPump::ResetFingers();
    }
};

Window::Window(Application& i_App) : m_Impl(std::make_unique<Impl>(i_App)) {}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& i_Options) {
    Impl& d = *m_Impl;
    // Opening an open window does nothing; the new options are ignored.
    if (d.window) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(DeviceError::Device::Display, "no display" + Reason());
    // Set as soon as the subsystem is up, so that a failure below makes Shutdown release it again.
    d.videoStarted = true;
    try {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
            !DriverWasAsked(driver))
            Fail(DeviceError::Device::Display, "no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw off screen)");

        // SDL reads these attributes when it creates the window and context, so they must be set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (i_Options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        if (i_Options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        const int w = i_Options.width > 0 ? i_Options.width : 540, h = i_Options.height > 0 ? i_Options.height : 960;
        // Tries the requested sample count, then none: 4 gives at most two rounds, 0 only one. The
        // sample count is part of the window's pixel format, so each round needs a new window.
        for (int samples : {i_Options.samples, 0}) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
            d.window = SDL_CreateWindow(i_Options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
            if (d.window) d.context = SDL_GL_CreateContext(d.window);
            if (d.context) break;
            if (d.window) SDL_DestroyWindow(d.window);
            d.window = nullptr;
            if (samples == 0) break;
        }
        if (!d.window) Fail(DeviceError::Device::Display, "no window" + Reason());
        if (!d.context) Fail(DeviceError::Device::GlContext, "OpenGL 3.3 core is not available" + Reason());
        SDL_GL_MakeCurrent(d.window, d.context);
        SDL_GL_SetSwapInterval(i_Options.vsync ? 1 : 0);
        d.renderer = std::make_unique<GlRenderer>(&SDL_GL_GetProcAddress);
    } catch (...) {
        // Also reached when the renderer's constructor throws. The cleared handles let a later
        // Open start afresh.
        d.Shutdown();
        throw;
    }
    // Measured before the hooks exist, because PumpEvents hands this size to the event pump.
    d.UpdateMetrics();
    // Both hooks capture this window, so Shutdown removes them before it destroys what they use.
    d.inputHook = d.app.AddHook(FrameStage::Input, [this](float) { PumpEvents(); });
    d.renderHook = d.app.AddHook(FrameStage::Render, [this](float) { Present(); });
}

void Window::Close() { m_Impl->Shutdown(); }

bool Window::IsOpen() const { return m_Impl->window != nullptr; }

void Window::SetOverlay(const DrawList2D* i_Overlay) { m_Impl->overlay = i_Overlay; }

void Window::PumpEvents() {
    Impl& d = *m_Impl;
    if (!d.window) return;
    const SdlEventPump::Result r = SdlEventPump::Pump(d.width, d.height);
    if (r.resized) d.UpdateMetrics();
    // Only asks the application to quit; the window itself stays until Close or the destructor.
    if (r.quit) d.app.RequestQuit();
}

void Window::Present() {
    Impl& d = *m_Impl;
    if (!d.window) return;
    // A minimised window has nothing to show.
    if (SDL_GetWindowFlags(d.window) & SDL_WINDOW_MINIMIZED) return;
    d.Draw();
    SDL_GL_SwapWindow(d.window);
}

bool Window::Capture(std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height) {
    Impl& d = *m_Impl;
    if (!d.window) return false;
    // The back buffer is read before any swap: after one its contents are undefined.
    d.Draw();
    return d.renderer->ReadPixels(o_Rgba, o_Width, o_Height);
}

bool Window::SaveScreenshot(const std::string& i_Path) {
    int w = 0, h = 0;
    if (!Capture(m_Impl->capture, w, h)) return false;
    return PngFile::Write(i_Path, m_Impl->capture.data(), w, h);
}

void Window::SetSize(int i_Width, int i_Height) {
    Impl& d = *m_Impl;
    if (!d.window) return;
    SDL_SetWindowSize(d.window, i_Width, i_Height);
    // Refreshes the stored size and the pointer's screen at once, without waiting for a resize
    // event to reach PumpEvents.
    d.UpdateMetrics();
}

int Window::Width() const { return m_Impl->width; }
int Window::Height() const { return m_Impl->height; }
float Window::Dpi() const { return m_Impl->dpi; }

// Needs an open window: before Open and after Close there is no renderer to refer to.
Renderer& Window::GetRenderer() { return *m_Impl->renderer; }

}  // namespace engine
