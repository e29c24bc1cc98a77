#pragma once
// A TrueType font: metrics for layout (exact, headless too) and glyph atlases for drawing.
// Glyphs are rasterised into single-channel atlas pages at a few fixed pixel sizes; a text picks
// the smallest size at least as large as it appears on screen and scales the quads down, so
// one page serves many font sizes and nothing is rasterised per frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/DrawList2D.h"

namespace engine {

class Font {
public:
    struct Glyph {
        TextureId texture = 0;
        Vec2 offset{0};  // quad top-left from the pen on the baseline, atlas pixels, y down
        Vec2 size{0};    // quad size, atlas pixels
        Vec2 uvMin{0}, uvMax{0};
        bool empty = true;  // nothing to draw (space)
    };

    // Null (with the reason in o_Error) when the file cannot be read or is not a font.
    static std::shared_ptr<Font> FromFile(const std::string& i_Path, std::string* o_Error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const;

    // Metrics for an em size of i_Size units. Descent is negative (below the baseline).
    float Ascent(float i_Size) const;
    float Descent(float i_Size) const;
    float LineGap(float i_Size) const;
    // Baseline to baseline with single spacing.
    float LineAdvance(float i_Size) const { return Ascent(i_Size) - Descent(i_Size) + LineGap(i_Size); }
    float Advance(uint32_t i_Codepoint, float i_Size) const;
    float Kerning(uint32_t i_Left, uint32_t i_Right, float i_Size) const;
    bool HasGlyph(uint32_t i_Codepoint) const;

    // Atlas pixel size used for text that appears i_ScreenSize pixels tall (em).
    static int AtlasSizeFor(float i_ScreenSize);
    // The glyph at an atlas size (rasterised on first use).
    const Glyph& GetGlyph(uint32_t i_Codepoint, int i_AtlasSize);
    // Sends pages changed since the last call to the texture store.
    void Flush();
    size_t PageCount() const;

private:
    Font();
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
