#pragma once
// The headless backend: draws nothing, keeps no pixels, allocates nothing.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void RenderFrame(Scene& i_Scene, const DrawList2D* i_Overlay, const RenderTarget& i_Target) override;
    bool ReadPixels(std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height) override;
    bool IsHeadless() const override { return true; }
    uint64_t FramesRendered() const { return m_Frames; }

private:
    uint64_t m_Frames = 0;
};

}  // namespace engine
