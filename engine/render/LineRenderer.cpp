/*
 * Turns a list of points into triangles that face the viewer. The setters only store data;
 * BuildRibbon reads it afresh on each call, so a change of points or view shows only after another
 * call. It measures the total length first, then places two vertices per point with WidthAt and
 * ColorAt, and last links neighbouring pairs through indices.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::Reflect(Reflector& r) {
    Renderable::Reflect(r);
    r("positions", m_Positions)("startWidth", m_StartWidth)("endWidth", m_EndWidth)("startColor", m_StartColor);
    r("endColor", m_EndColor)("useWorldSpace", m_UseWorldSpace)("textureMode", m_TextureMode);
}

// A negative count empties the line instead of wrapping to a huge size_t.
void LineRenderer::SetPositionCount(int i_Count) { m_Positions.resize(static_cast<size_t>(std::max(0, i_Count)), Vec3(0)); }

void LineRenderer::SetPosition(int i_Index, const Vec3& i_Position) {
    if (i_Index >= 0 && i_Index < PositionCount()) m_Positions[i_Index] = i_Position;
}

Vec3 LineRenderer::GetPosition(int i_Index) const {
    return i_Index >= 0 && i_Index < PositionCount() ? m_Positions[i_Index] : Vec3(0);
}

// Replaces the whole list. The source range must not lie inside m_Positions itself, as
// vector::assign requires.
void LineRenderer::SetPositions(const Vec3* i_Positions, size_t i_Count) { m_Positions.assign(i_Positions, i_Positions + i_Count); }

void LineRenderer::SetWidths(float i_Start, float i_End) {
    m_StartWidth = i_Start;
    m_EndWidth = i_End;
}

void LineRenderer::SetColors(const Color& i_Start, const Color& i_End) {
    m_StartColor = i_Start;
    m_EndColor = i_End;
}

float LineRenderer::WidthAt(float t) const { return math::Lerp(m_StartWidth, m_EndWidth, t); }
Color LineRenderer::ColorAt(float t) const { return Lerp(m_StartColor, m_EndColor, math::Clamp01(t)); }

void LineRenderer::BuildRibbon(const ViewPoint& i_View, std::vector<DynamicVertex>& o_Vertices,
                               std::vector<uint32_t>& o_Indices) const {
    const size_t n = m_Positions.size();
    if (n < 2) return;
    const Mat4 toWorld = m_UseWorldSpace ? Mat4(1) : GetTransform().LocalToWorld();
    auto point = [&](size_t i) { return m_UseWorldSpace ? m_Positions[i] : Vec3(toWorld * Vec4(m_Positions[i], 1)); };

    float total = 0;
    for (size_t i = 1; i < n; ++i) total += glm::length(point(i) - point(i - 1));

    // The buffers may already hold other geometry, so this ribbon's indices start from here.
    const uint32_t base = static_cast<uint32_t>(o_Vertices.size());
    Vec3 lastSide = i_View.right;
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = point(i);
        if (i > 0) along += glm::length(p - point(i - 1));
        // Inner points take the direction between their two neighbours, which evens out the bend;
        // the ends use their single segment. With three points, i = 1 uses point 2 minus point 0.
        const Vec3 tangent = math::SafeNormalize(point(std::min(i + 1, n - 1)) - point(i > 0 ? i - 1 : 0));
        const Vec3 toEye = i_View.orthographic ? -i_View.forward : math::SafeNormalize(i_View.position - p);
        Vec3 side = glm::cross(tangent, toEye);
        // Seen end-on (or at a repeated point) the side is undefined: keep the previous one.
        side = glm::dot(side, side) > 1e-10f ? glm::normalize(side) : lastSide;
        lastSide = side;

        // If all points coincide, total is 0 and the index fraction avoids dividing by it.
        const float t = total > 0 ? along / total : static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = WidthAt(t) * 0.5f;
        const Color c = ColorAt(t);
        const float u = m_TextureMode == TextureMode::Tile ? along : t;
        o_Vertices.push_back(DynamicVertex{p - side * half, {u, 0}, c});
        o_Vertices.push_back(DynamicVertex{p + side * half, {u, 1}, c});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        // With base 0 and i = 1, a is 2: triangles 2, 3, 4 and 3, 5, 4 share the edge 3-4.
        const uint32_t a = base + 2 * i;
        const uint32_t idx[6] = {a, a + 1, a + 2, a + 1, a + 3, a + 2};
        o_Indices.insert(o_Indices.end(), idx, idx + 6);
    }
}

}  // namespace engine
