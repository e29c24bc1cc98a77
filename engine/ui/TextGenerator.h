#pragma once
// Lays a string out in a rectangle: line breaks (explicit and by word wrap, splitting words that
// are wider than a line), the nine alignments, line spacing, vertical truncation and best fit.
// Pure metrics from the font file, so it answers the same headless and windowed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

class Font;

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
    Font* font = nullptr;
    float fontSize = 32;      // em size, local units
    float lineSpacing = 1;    // multiplies the baseline-to-baseline distance
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;         // break lines at the rectangle's width
    bool truncate = true;     // drop lines below the rectangle (the first line always stays)
    Vec2 extents{0};          // rectangle size
    bool bestFit = false;     // the largest whole size in [bestFitMin, bestFitMax] that fits
    int bestFitMin = 10;
    int bestFitMax = 40;
};

struct TextLayout {
    struct Glyph {
        uint32_t codepoint;
        uint32_t charIndex;
        Vec2 pen;  // on the baseline, from the rectangle's top-left
    };
    struct Line {
        uint32_t firstChar = 0, charCount = 0;  // code point range, the break itself excluded
        float width = 0;                        // without trailing spaces
        float left = 0;                         // x after alignment
        float top = 0, baseline = 0;
    };
    std::vector<Glyph> glyphs;   // drawable glyphs (no line breaks)
    std::vector<Line> lines;
    float fontSize = 0;          // after best fit
    float lineHeight = 0;        // ascent - descent
    float lineAdvance = 0;       // baseline to baseline
    Vec2 size{0};                // widest line, height of the kept lines
    uint32_t charCount = 0;      // code points in the string
    bool truncated = false;      // lines were dropped
    bool splitWord = false;      // a word wider than a line was broken inside
    // The text does not fit its rectangle: lines were dropped, a word was broken, or a kept line
    // is wider or the block taller than the rectangle.
    bool overflows = false;

    // Caret position before code point i (i == charCount: after the last): x and the line's top.
    Vec2 CaretPosition(uint32_t i_Char) const;
    int LineOfChar(uint32_t i_Char) const;

    std::vector<uint32_t> codepoints;  // working storage kept between layouts
    std::vector<float> advances;
};

class TextGenerator {
public:
    static void Generate(std::string_view i_Text, const TextSettings& i_Settings, TextLayout& o_Layout);
    // Size of the text without wrapping (widest line, all lines) at the settings' font size.
    static Vec2 PreferredSize(std::string_view i_Text, const TextSettings& i_Settings);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAlign, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                  LowerLeft, LowerCenter, LowerRight)
