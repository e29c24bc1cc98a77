#pragma once
// Screen-space drawing shared by the interface and the renderer: the UI fills a draw list of
// textured triangles in window pixels (origin top-left, y down) each frame; the window backend
// draws it over the 3D frame. Headless runs fill it the same way and draw nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A texture held on the CPU (so headless runs and tests can read it) and uploaded to the GPU by
// the window backend when it first draws it or after it changes. Id 0 is a 1x1 white texture.
using TextureId = uint32_t;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

struct Vertex2D {
    Vec2 position;  // window pixels
    Vec2 uv;
    Color color;
};

class DrawList2D {
public:
    struct Command {
        TextureId texture = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Rect clip;          // pixels; w == 0 means no clipping
        bool alphaTexture;  // single-channel texture used as coverage (glyphs)
    };

    void Clear();
    void PushClip(const Rect& i_Clip);
    void PopClip();
    // An axis-aligned quad.
    void AddQuad(TextureId i_Texture, const Vec2& i_Min, const Vec2& i_Max, const Vec2& i_UvMin, const Vec2& i_UvMax,
                 const Color& i_Color, bool i_AlphaTexture = false);
    // Four corners in order (top-left, top-right, bottom-right, bottom-left), for rotated quads.
    void AddQuad(TextureId i_Texture, const Vec2 i_Corners[4], const Vec2 i_Uvs[4], const Color& i_Color,
                 bool i_AlphaTexture = false);
    // Arbitrary triangles (radial fills); i_Indices index into i_Vertices.
    void AddTriangles(TextureId i_Texture, const Vertex2D* i_Vertices, size_t i_VertexCount, const uint32_t* i_Indices,
                      size_t i_IndexCount, bool i_AlphaTexture = false);

    const std::vector<Vertex2D>& Vertices() const { return m_Vertices; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Command>& Commands() const { return m_Commands; }

private:
    Command& CommandFor(TextureId i_Texture, bool i_AlphaTexture);

    std::vector<Vertex2D> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Command> m_Commands;
    std::vector<Rect> m_ClipStack;
};

// CPU-side textures, shared by the interface (sprites, glyph atlases) and the renderer.
class TextureStore {
public:
    enum class Format { RGBA8, R8 };
    struct Texture {
        int width = 0, height = 0;
        Format format = Format::RGBA8;
        std::vector<uint8_t> pixels;
        uint32_t version = 0;  // bumped on every change so the backend re-uploads
        bool linearFilter = true;
    };
    static TextureId Create(int i_Width, int i_Height, Format i_Format, const uint8_t* i_Pixels, bool i_Linear = true);
    static void Update(TextureId i_Id, const uint8_t* i_Pixels);
    static const Texture* Get(TextureId i_Id);
    static size_t Count();
};

}  // namespace engine
