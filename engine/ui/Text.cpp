/*
 * Lays out a string on demand and turns the result into glyph quads. Setters and reading through
 * Reflect mark the cached layout, preferred size and geometry dirty; Layout regenerates only when
 * it is next asked for. RebuildMesh draws from that layout using glyphs of an atlas size picked
 * for the canvas scale, and tags batches as fill or outline so ColorForBatch can colour them
 * later. The caret bypasses the mesh and is drawn by DrawExtra.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr uint8_t kFill = 0, kOutline = 1;
}

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("text", m_Text)("fontStyle", m_FontStyle)("fontSize", m_FontSize)("alignment", m_Alignment)(
        "lineSpacing", m_LineSpacing)("wrap", m_Wrap)("truncate", m_Truncate)("bestFit", m_BestFit)(
        "bestFitMinSize", m_BestFitMin)("bestFitMaxSize", m_BestFitMax)("outlineColor", m_OutlineColor)(
        "outlineWidth", m_OutlineWidth);
    // Reading writes the fields directly, past the setters that would otherwise mark the caches
    // dirty.
    if (r.IsReading()) Invalidate();
}

void Text::SetText(std::string_view i_Text) {
    if (i_Text == m_Text) return;
    m_Text.assign(i_Text.data(), i_Text.size());
    Invalidate();
}

void Text::SetBestFit(bool i_On, int i_Min, int i_Max) {
    Change(m_BestFit, i_On);
    Change(m_BestFitMin, i_Min);
    Change(m_BestFitMax, i_Max);
}

TextSettings Text::Settings(const Vec2& i_Extents) {
    TextSettings s;
    s.font = &GetFont();
    s.fontSize = static_cast<float>(m_FontSize);
    s.lineSpacing = m_LineSpacing;
    s.alignment = m_Alignment;
    s.wrap = m_Wrap;
    s.truncate = m_Truncate;
    s.extents = i_Extents;
    s.bestFit = m_BestFit;
    s.bestFitMin = m_BestFitMin;
    s.bestFitMax = m_BestFitMax;
    return s;
}

const TextLayout& Text::Layout() {
    RectTransform& rt = GetRectTransform();
    const uint64_t version = rt.RectVersion();
    // The rectangle version catches resizes, which do not go through this class's setters. The
    // returned reference is to the shared cache, so its contents change at the next regeneration.
    if (m_LayoutDirty || version != m_LayoutRectVersion) {
        TextGenerator::Generate(m_Text, Settings(rt.Size()), m_Layout);
        m_LayoutRectVersion = version;
        m_LayoutDirty = false;
    }
    return m_Layout;
}

float Text::PreferredWidth() {
    if (m_PreferredDirty) {
        // Passes no rectangle size, so this cache survives resizing and depends only on the text
        // and its settings.
        m_Preferred = TextGenerator::PreferredSize(m_Text, Settings(Vec2(0)));
        m_PreferredDirty = false;
    }
    return m_Preferred.x;
}

float Text::PreferredHeight() {
    const TextLayout& layout = Layout();
    if (!layout.truncated) return layout.size.y;
    // What the text would need at this width, lines below the box included.
    TextSettings s = Settings(GetRectTransform().Size());
    s.truncate = false;
    // A separate layout keeps the cached one, which drawing uses, truncated. This result is not
    // cached, so each call on a truncated text lays it out again.
    TextLayout full;
    TextGenerator::Generate(m_Text, s, full);
    return full.size.y;
}

int Text::AtlasSizeFor(float i_CanvasScale) {
    // The absolute value lets a mirrored canvas with a negative scale pick the same size.
    return Font::AtlasSizeFor(std::fabs(Layout().fontSize * i_CanvasScale));
}

bool Text::NeedsRebuild(float i_CanvasScale) {
    // A changed canvas scale matters only once it selects another atlas size; smaller changes
    // reuse the mesh.
    return m_LayoutDirty || AtlasSizeFor(i_CanvasScale) != m_AtlasSize;
}

void Text::RebuildMesh(Mesh& o_Mesh, const engine::Rect& i_LocalRect, float i_CanvasScale) {
    const TextLayout& layout = Layout();
    Font& font = GetFont();
    m_AtlasSize = AtlasSizeFor(i_CanvasScale);
    // Converts glyph measures from atlas pixels to layout units: font size 24 drawn from atlas
    // size 48 gives k = 0.5.
    const float k = layout.fontSize / static_cast<float>(m_AtlasSize);
    const Vec2 origin{i_LocalRect.x, i_LocalRect.y};
    // Outline copies first so the fill lies on top.
    static const Vec2 kDirections[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f},
                                        {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
    // Eight shifted outline passes plus the fill, or the fill alone when there is no outline.
    const int passes = m_OutlineWidth > 0 ? 9 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool outline = pass < passes - 1;
        const Vec2 shift = outline ? kDirections[pass] * m_OutlineWidth : Vec2(0);
        // Matches no real texture, so the first visible glyph of each pass opens a new batch and
        // outline and fill never share one.
        TextureId current = UINT32_MAX;
        for (const TextLayout::Glyph& gl : layout.glyphs) {
            const Font::Glyph& g = font.GetGlyph(gl.codepoint, m_AtlasSize);
            if (g.empty) continue;
            if (g.texture != current) {
                o_Mesh.Begin(g.texture, true, outline ? kOutline : kFill);
                current = g.texture;
            }
            const Vec2 p0 = origin + gl.pen + g.offset * k + shift;
            o_Mesh.AddQuad(p0, p0 + g.size * k, g.uvMin, g.uvMax);
        }
    }
    font.Flush();
}

Color Text::ColorForBatch(uint8_t i_Source) const {
    // Colours are looked up by tag rather than stored in the quads, which is why SetOutlineColor
    // does not invalidate anything.
    if (i_Source != kOutline) return m_Color;
    Color c = m_OutlineColor;
    c.a *= m_Color.a;  // fading the text fades its outline
    return c;
}

void Text::SetCaret(int i_Char, bool i_Visible, const Color& i_Color, float i_Width) {
    m_CaretChar = i_Char;
    // A negative index hides the caret whatever i_Visible says.
    m_CaretVisible = i_Visible && i_Char >= 0;
    m_CaretColor = i_Color;
    m_CaretWidth = i_Width;
}

Vec2 Text::CaretLocalPosition(int i_Char) {
    const engine::Rect& r = GetRectTransform().LocalRect();
    const TextLayout& layout = Layout();
    // Negative indices count as 0 before the unsigned cast, which would otherwise make them huge.
    const Vec2 p = layout.lines.empty() ? Vec2(0) : layout.CaretPosition(static_cast<uint32_t>(std::max(i_Char, 0)));
    return Vec2(r.x, r.y) + p;
}

void Text::DrawExtra(DrawList2D& io_List, const Affine2D& i_World, float i_GroupAlpha) {
    if (!m_CaretVisible) return;
    const TextLayout& layout = Layout();
    Vec2 top = CaretLocalPosition(m_CaretChar);
    if (layout.lines.empty()) {
        // An empty text still shows where typing starts.
        const engine::Rect& r = GetRectTransform().LocalRect();
        top = {r.x, r.y};
    }
    // Without a line height to go by, the caret takes the font size as its height.
    const float h = layout.lineHeight > 0 ? layout.lineHeight : static_cast<float>(m_FontSize);
    // Each corner is transformed separately, so the caret follows the text's rotation and scale.
    const Vec2 corners[4] = {i_World.Apply(top), i_World.Apply(top + Vec2(m_CaretWidth, 0)),
                             i_World.Apply(top + Vec2(m_CaretWidth, h)), i_World.Apply(top + Vec2(0, h))};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color c = m_CaretColor;
    // Only the group's alpha applies; fading the text's own colour leaves the caret as it is.
    c.a *= i_GroupAlpha;
    io_List.AddQuad(0, corners, uvs, c);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Text)
