/*
 * Counts the frames it is asked to render and answers pixel reads with false and empty output.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::RenderFrame(Scene&, const DrawList2D*, const RenderTarget&) { ++m_Frames; }

bool NullRenderer::ReadPixels(std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height) {
    o_Rgba.clear();
    o_Width = o_Height = 0;
    return false;
}

}  // namespace engine
