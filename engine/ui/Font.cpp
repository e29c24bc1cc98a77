/*
 * Loads a font with stb_truetype, answers layout metrics from its tables and packs rasterised
 * glyphs into texture pages. Metrics are kept in font units per codepoint and scaled on request,
 * so they need no atlas. A glyph request finds or creates the atlas for a pixel size, then draws
 * the glyph into the CPU copy of that atlas's last page and marks the page dirty. Flush has to run
 * after the glyph requests and before drawing, since until then the new pixels exist only in the
 * CPU copy.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace engine {
// Named rather than anonymous: Font::Impl holds these, and it has external linkage.
namespace font_atlas {
constexpr int kAtlasSizes[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160};
constexpr int kPageSize = 1024;
constexpr int kGlyphPadding = 1;  // transparent border around each glyph so filtering never bleeds

// One atlas texture with its CPU copy. Glyphs fill it in rows from left to right; rowHeight is the
// tallest cell in the current row and sets where the next row starts.
struct Page {
    TextureId texture = 0;
    std::vector<uint8_t> pixels;
    int cursorX = 0, cursorY = 0, rowHeight = 0;
    bool dirty = false;
};

struct Atlas {
    int pixelSize = 0;
    float scale = 0;  // font units to atlas pixels
    std::vector<Page> pages;
    std::unordered_map<uint32_t, Font::Glyph> glyphs;
};

struct Metrics {
    int glyph = 0;
    int advance = 0;  // font units
};
}  // namespace font_atlas
using namespace font_atlas;

struct Font::Impl {
    std::string path;
    // stb_truetype reads from these bytes through info for as long as the font is used, so they
    // must not be changed or freed before it.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    float unitsPerEm = 1;
    // Mutable because the const metric queries fill this cache on first use.
    mutable std::unordered_map<uint32_t, Metrics> metrics;
    std::deque<Atlas> atlases;  // glyph references handed out must survive new atlases

    // A codepoint the font lacks is cached too, with glyph index 0, which HasGlyph and Kerning
    // take as absent. References stay valid as the map grows.
    const Metrics& MetricsOf(uint32_t cp) const {
        auto it = metrics.find(cp);
        if (it != metrics.end()) return it->second;
        Metrics m;
        m.glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&info, m.glyph, &m.advance, &lsb);
        return metrics.emplace(cp, m).first->second;
    }
    float Scale(float size) const { return size / unitsPerEm; }

    Atlas& AtlasFor(int pixelSize);
    Font::Glyph Rasterise(Atlas& a, uint32_t cp);
};

Font::Font() : m_Impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::FromFile(const std::string& i_Path, std::string* o_Error) {
    std::ifstream in(i_Path, std::ios::binary);
    if (!in) {
        if (o_Error) *o_Error = "cannot be opened";
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    Impl& m = *f->m_Impl;
    m.path = i_Path;
    m.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = m.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(m.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&m.info, m.data.data(), offset)) {
        if (o_Error) *o_Error = "is not a font file that can be read";
        return nullptr;
    }
    stbtt_GetFontVMetrics(&m.info, &m.ascent, &m.descent, &m.lineGap);
    // Units per em from the scale that maps one em to one pixel.
    const float emScale = stbtt_ScaleForMappingEmToPixels(&m.info, 1.0f);
    // For a font of 1000 units per em the scale is 0.001 and its inverse gives 1000 back. The
    // fallback keeps Scale from dividing by zero.
    m.unitsPerEm = emScale > 0 ? 1.0f / emScale : 2048.0f;
    return f;
}

const std::string& Font::Path() const { return m_Impl->path; }
float Font::Ascent(float s) const { return m_Impl->ascent * m_Impl->Scale(s); }
float Font::Descent(float s) const { return m_Impl->descent * m_Impl->Scale(s); }
float Font::LineGap(float s) const { return m_Impl->lineGap * m_Impl->Scale(s); }

float Font::Advance(uint32_t cp, float s) const { return m_Impl->MetricsOf(cp).advance * m_Impl->Scale(s); }

float Font::Kerning(uint32_t a, uint32_t b, float s) const {
    const int ga = m_Impl->MetricsOf(a).glyph, gb = m_Impl->MetricsOf(b).glyph;
    if (!ga || !gb) return 0;
    return stbtt_GetGlyphKernAdvance(&m_Impl->info, ga, gb) * m_Impl->Scale(s);
}

bool Font::HasGlyph(uint32_t cp) const { return m_Impl->MetricsOf(cp).glyph != 0; }

int Font::AtlasSizeFor(float i_ScreenSize) {
    // The sizes must stay in ascending order for the first match to be the smallest. A text 33
    // pixels tall gets 40; one of 200 gets the largest, 160, and is scaled up.
    for (int s : kAtlasSizes)
        if (s >= i_ScreenSize) return s;
    return kAtlasSizes[std::size(kAtlasSizes) - 1];
}

Atlas& Font::Impl::AtlasFor(int pixelSize) {
    for (Atlas& a : atlases)
        if (a.pixelSize == pixelSize) return a;
    Atlas& a = atlases.emplace_back();
    a.pixelSize = pixelSize;
    a.scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    // The printable ASCII set up front: one upload instead of one per first-seen letter.
    for (uint32_t cp = 32; cp < 127; ++cp) a.glyphs.emplace(cp, Rasterise(a, cp));
    return a;
}

// Finds room for one glyph, draws it there and returns its quad and texture coordinates. A glyph
// without pixels, or too big for a page, comes back with empty set; callers cache that as well, so
// it is not tried again.
Font::Glyph Font::Impl::Rasterise(Atlas& a, uint32_t cp) {
    Font::Glyph g;
    const int glyph = MetricsOf(cp).glyph;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, a.scale, a.scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || stbtt_IsGlyphEmpty(&info, glyph)) return g;
    const int cw = w + 2 * kGlyphPadding, ch = h + 2 * kGlyphPadding;
    if (cw > kPageSize || ch > kPageSize) return g;
    if (a.pages.empty()) a.pages.emplace_back();
    Page* p = &a.pages.back();
    // A 10 by 12 glyph takes a 12 by 14 cell. At cursorX 1016 that would end at 1028, past 1024,
    // so a new row starts below the tallest cell of this one.
    if (p->cursorX + cw > kPageSize) {
        p->cursorX = 0;
        p->cursorY += p->rowHeight;
        p->rowHeight = 0;
    }
    // Only the last page is ever filled; space left on earlier pages is not revisited.
    if (p->cursorY + ch > kPageSize) {
        p = &a.pages.emplace_back();
    }
    if (p->pixels.empty()) {
        p->pixels.assign(static_cast<size_t>(kPageSize) * kPageSize, 0);
        // The texture is created with blank pixels right away, because the glyph needs its id now;
        // the drawn pixels follow in Flush.
        p->texture = TextureStore::Create(kPageSize, kPageSize, TextureStore::Format::R8, p->pixels.data(), true);
    }
    const int px = p->cursorX, py = p->cursorY;
    // The write starts one padding step inside the cell, and the page width as stride keeps each
    // glyph row on its own page row.
    stbtt_MakeGlyphBitmap(&info, p->pixels.data() + (py + kGlyphPadding) * kPageSize + px + kGlyphPadding, w, h, kPageSize,
                          a.scale, a.scale, glyph);
    p->cursorX += cw;
    p->rowHeight = std::max(p->rowHeight, ch);
    p->dirty = true;
    g.texture = p->texture;
    // Moved out by the padding to match the larger quad, so the visible shape stays in place
    // relative to the pen.
    g.offset = {static_cast<float>(x0 - kGlyphPadding), static_cast<float>(y0 - kGlyphPadding)};
    g.size = {static_cast<float>(cw), static_cast<float>(ch)};
    g.uvMin = {static_cast<float>(px) / kPageSize, static_cast<float>(py) / kPageSize};
    g.uvMax = {static_cast<float>(px + cw) / kPageSize, static_cast<float>(py + ch) / kPageSize};
    g.empty = false;
    return g;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp, int i_AtlasSize) {
    Atlas& a = m_Impl->AtlasFor(i_AtlasSize);
    auto it = a.glyphs.find(cp);
    if (it != a.glyphs.end()) return it->second;
    // Map references survive later insertions, and the deque keeps atlases in place, so callers
    // may hold the glyph while requesting others.
    return a.glyphs.emplace(cp, m_Impl->Rasterise(a, cp)).first->second;
}

void Font::Flush() {
    for (Atlas& a : m_Impl->atlases)
        for (Page& p : a.pages)
            if (p.dirty) {
                TextureStore::Update(p.texture, p.pixels.data());
                p.dirty = false;
            }
}

size_t Font::PageCount() const {
    size_t n = 0;
    for (const Atlas& a : m_Impl->atlases) n += a.pages.size();
    return n;
}

}  // namespace engine
