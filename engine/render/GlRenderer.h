#pragma once
// The OpenGL 3.3 core backend. It draws into the context current when it is made (the window's)
// and uploads meshes and TextureStore textures when first drawn or after they change.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    using ProcLoader = void* (*)(const char*);
    // Needs a current OpenGL 3.3 core context; a missing entry point or a shader that does not
    // build is a DeviceError.
    explicit GlRenderer(ProcLoader i_Loader);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void RenderFrame(Scene& i_Scene, const DrawList2D* i_Overlay, const RenderTarget& i_Target) override;
    // Reads the back buffer: call after RenderFrame and before the buffers are swapped.
    bool ReadPixels(std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height) override;
    bool IsHeadless() const override { return false; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
