/*
 * Collects textured triangles into shared vertex and index arrays, and keeps the CPU textures they
 * refer to. Each add call asks CommandFor for a command, then appends geometry and raises that
 * command's index count. Neighbouring additions with equal texture, mode and clip share one
 * command, which keeps draw calls few while preserving paint order. The texture store is separate,
 * global and guarded by a mutex.
 */
#include "engine/render/DrawList2D.h"

#include <cstring>
#include <deque>
#include <mutex>

namespace engine {

void DrawList2D::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Commands.clear();
    m_ClipStack.clear();
}

// The top rectangle is used as it stands; it is not intersected with those beneath it.
void DrawList2D::PushClip(const Rect& i_Clip) { m_ClipStack.push_back(i_Clip); }

void DrawList2D::PopClip() {
    if (!m_ClipStack.empty()) m_ClipStack.pop_back();
}

// A new command starts at the current end of the index array, so call this before appending
// indices. The reference holds only until the next command is added.
DrawList2D::Command& DrawList2D::CommandFor(TextureId i_Texture, bool i_AlphaTexture) {
    const Rect clip = m_ClipStack.empty() ? Rect{} : m_ClipStack.back();
    if (!m_Commands.empty()) {
        Command& last = m_Commands.back();
        if (last.texture == i_Texture && last.alphaTexture == i_AlphaTexture && last.clip.x == clip.x &&
            last.clip.y == clip.y && last.clip.w == clip.w && last.clip.h == clip.h)
            return last;
    }
    m_Commands.push_back(Command{i_Texture, static_cast<uint32_t>(m_Indices.size()), 0, clip, i_AlphaTexture});
    return m_Commands.back();
}

void DrawList2D::AddQuad(TextureId i_Texture, const Vec2& i_Min, const Vec2& i_Max, const Vec2& i_UvMin,
                         const Vec2& i_UvMax, const Color& i_Color, bool i_AlphaTexture) {
    const Vec2 corners[4] = {{i_Min.x, i_Min.y}, {i_Max.x, i_Min.y}, {i_Max.x, i_Max.y}, {i_Min.x, i_Max.y}};
    const Vec2 uvs[4] = {{i_UvMin.x, i_UvMin.y}, {i_UvMax.x, i_UvMin.y}, {i_UvMax.x, i_UvMax.y}, {i_UvMin.x, i_UvMax.y}};
    AddQuad(i_Texture, corners, uvs, i_Color, i_AlphaTexture);
}

void DrawList2D::AddQuad(TextureId i_Texture, const Vec2 i_Corners[4], const Vec2 i_Uvs[4], const Color& i_Color,
                         bool i_AlphaTexture) {
    Command& cmd = CommandFor(i_Texture, i_AlphaTexture);
    const uint32_t base = static_cast<uint32_t>(m_Vertices.size());
    for (int i = 0; i < 4; ++i) m_Vertices.push_back(Vertex2D{i_Corners[i], i_Uvs[i], i_Color});
    // Two triangles share the first and third corners: base 8 gives 8, 9, 10 and 8, 10, 11.
    const uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    m_Indices.insert(m_Indices.end(), idx, idx + 6);
    cmd.indexCount += 6;
}

void DrawList2D::AddTriangles(TextureId i_Texture, const Vertex2D* i_Vertices, size_t i_VertexCount,
                              const uint32_t* i_Indices, size_t i_IndexCount, bool i_AlphaTexture) {
    Command& cmd = CommandFor(i_Texture, i_AlphaTexture);
    const uint32_t base = static_cast<uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), i_Vertices, i_Vertices + i_VertexCount);
    // Caller indices count from 0, so with 100 vertices already stored, index 2 becomes 102.
    for (size_t i = 0; i < i_IndexCount; ++i) m_Indices.push_back(base + i_Indices[i]);
    cmd.indexCount += static_cast<uint32_t>(i_IndexCount);
}

namespace {
std::mutex g_TextureMutex;
// A deque keeps existing elements in place when one is appended, so pointers from Get survive
// later Create calls.
std::deque<TextureStore::Texture>& Textures() {
    static std::deque<TextureStore::Texture> textures = [] {
        std::deque<TextureStore::Texture> t(1);
        t[0] = TextureStore::Texture{1, 1, TextureStore::Format::RGBA8, {255, 255, 255, 255}, 1, false};
        return t;
    }();
    return textures;
}
size_t PixelBytes(const TextureStore::Texture& t) {
    return static_cast<size_t>(t.width) * t.height * (t.format == TextureStore::Format::RGBA8 ? 4 : 1);
}
}  // namespace

TextureId TextureStore::Create(int i_Width, int i_Height, Format i_Format, const uint8_t* i_Pixels, bool i_Linear) {
    std::lock_guard lock(g_TextureMutex);
    Texture t{i_Width, i_Height, i_Format, {}, 1, i_Linear};
    t.pixels.resize(PixelBytes(t));
    // Without pixel data the texture stays zero-filled from the resize.
    if (i_Pixels) std::memcpy(t.pixels.data(), i_Pixels, t.pixels.size());
    Textures().push_back(std::move(t));
    return static_cast<TextureId>(Textures().size() - 1);
}

void TextureStore::Update(TextureId i_Id, const uint8_t* i_Pixels) {
    std::lock_guard lock(g_TextureMutex);
    // The white texture 0 cannot be changed, and unknown ids are ignored.
    if (i_Id == 0 || i_Id >= Textures().size()) return;
    Texture& t = Textures()[i_Id];
    // The caller's buffer must hold the whole image in the texture's original size and format.
    std::memcpy(t.pixels.data(), i_Pixels, t.pixels.size());
    ++t.version;
}

const TextureStore::Texture* TextureStore::Get(TextureId i_Id) {
    std::lock_guard lock(g_TextureMutex);
    return i_Id < Textures().size() ? &Textures()[i_Id] : nullptr;
}

size_t TextureStore::Count() {
    std::lock_guard lock(g_TextureMutex);
    return Textures().size();
}

}  // namespace engine
