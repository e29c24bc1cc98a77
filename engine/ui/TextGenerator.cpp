/*
 * Turns a UTF-8 string and settings into positioned lines and glyphs. Generate decodes the text
 * once, then Measure sets the line metrics and BreakLines cuts the code points into unplaced
 * lines; best fit repeats that pair at several sizes before the final one. Only then are lines
 * dropped, aligned and walked to place glyphs, so alignment sees the final widths and height. The
 * caret functions read the lines and advances the last Generate call left in the layout.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
// Tolerance in local units for float rounding: in a rectangle 100 wide, a line of 100.005 still
// fits and one of 100.02 does not.
constexpr float kFitSlack = 0.01f;

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t'; }

// Splits into lines at one font size; fills advances and lines (unaligned, unpositioned).
void BreakLines(const TextSettings& s, float size, TextLayout& o) {
    const Font& f = *s.font;
    const auto& cps = o.codepoints;
    const uint32_t n = static_cast<uint32_t>(cps.size());
    o.advances.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t cp = cps[i] == '\t' ? ' ' : cps[i];
        o.advances[i] = cp == '\n' ? 0 : f.Advance(cp, size) * (cps[i] == '\t' ? 4.0f : 1.0f);
    }
    o.lines.clear();
    o.splitWord = false;
    const float maxWidth = s.extents.x;
    uint32_t start = 0;
    while (true) {
        float width = 0;
        uint32_t lastSpace = UINT32_MAX;
        uint32_t end = start, next = start;
        bool hardBreak = false;
        for (end = start; end < n; ++end) {
            const uint32_t cp = cps[end];
            if (cp == '\n') {
                hardBreak = true;
                break;
            }
            float adv = o.advances[end];
            if (end > start) adv += f.Kerning(cps[end - 1], cp, size);
            // The end > start test gives a wrapped line at least one character, so the outer loop
            // advances even at zero width. Spaces never cause a wrap; they may hang past the edge.
            if (s.wrap && end > start && !IsSpace(cp) && width + adv > maxWidth + kFitSlack) break;
            if (IsSpace(cp)) lastSpace = end;
            width += adv;
        }
        // With advances of 10, no kerning and a width of 40, "aa bb" stops at index 4; the line
        // then ends at the space (2) and the next starts at 3, so that space is in neither.
        if (hardBreak) {
            next = end + 1;
        } else if (end < n) {
            // Wrapped: at the last space when there is one, else inside the word.
            if (lastSpace != UINT32_MAX && lastSpace > start) end = lastSpace, next = lastSpace + 1;
            else next = end, o.splitWord = true;
        } else {
            next = n;
        }
        TextLayout::Line line;
        line.firstChar = start;
        line.charCount = end - start;
        // Width without trailing spaces.
        uint32_t last = end;
        while (last > start && IsSpace(cps[last - 1])) --last;
        // Summed afresh because the scan's width may include characters that moved to the next
        // line, as well as trailing spaces.
        float w = 0;
        for (uint32_t i = start; i < last; ++i) w += o.advances[i] + (i > start ? f.Kerning(cps[i - 1], cps[i], size) : 0);
        line.width = w;
        o.lines.push_back(line);
        // Empty text also gets here, with next and n both 0, leaving one empty line.
        if (next >= n) {
            // A string ending in a line break has an empty last line.
            if (hardBreak) o.lines.push_back(TextLayout::Line{n, 0, 0, 0, 0, 0});
            break;
        }
        start = next;
    }
}

// The first line counts in full and later ones by the advance: with lineHeight 20 and lineAdvance
// 24, three lines take 20 + 2 * 24 = 68.
float BlockHeight(const TextLayout& o, size_t lines) {
    return lines == 0 ? 0 : o.lineHeight + static_cast<float>(lines - 1) * o.lineAdvance;
}

void Measure(const TextSettings& s, float size, TextLayout& o) {
    const Font& f = *s.font;
    o.fontSize = size;
    o.lineHeight = f.Ascent(size) - f.Descent(size);
    o.lineAdvance = f.LineAdvance(size) * s.lineSpacing;
    BreakLines(s, size, o);
}

bool Fits(const TextSettings& s, const TextLayout& o) {
    if (BlockHeight(o, o.lines.size()) > s.extents.y + kFitSlack) return false;
    if (!s.wrap)
        for (const auto& l : o.lines)
            if (l.width > s.extents.x + kFitSlack) return false;
    return true;
}
}  // namespace

void TextGenerator::Generate(std::string_view i_Text, const TextSettings& s, TextLayout& o) {
    o.glyphs.clear();
    o.lines.clear();
    o.truncated = false;
    o.splitWord = false;
    o.overflows = false;
    utf8::Decode(i_Text, o.codepoints);
    o.charCount = static_cast<uint32_t>(o.codepoints.size());
    if (!s.font) return;

    float size = s.fontSize;
    if (s.bestFit) {
        // Binary search, which relies on larger sizes not fitting once a smaller one fails. From
        // 10 to 40, if 27 is the largest that fits, it tries 25, 33, 29, 27 and 28. The lower
        // bound is the starting answer, used when nothing fits.
        int lo = std::min(s.bestFitMin, s.bestFitMax), hi = std::max(s.bestFitMin, s.bestFitMax), best = lo;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            Measure(s, static_cast<float>(mid), o);
            if (Fits(s, o)) best = mid, lo = mid + 1;
            else hi = mid - 1;
        }
        size = static_cast<float>(best);
    }
    // Needed even after best fit, since the last size tried may not be the chosen one.
    Measure(s, size, o);

    if (s.truncate) {
        size_t keep = o.lines.size();
        while (keep > 1 && BlockHeight(o, keep) > s.extents.y + kFitSlack) --keep;
        if (keep < o.lines.size()) {
            o.lines.resize(keep);
            o.truncated = true;
        }
    }

    const Font& f = *s.font;
    const float ascent = f.Ascent(size);
    const float blockHeight = BlockHeight(o, o.lines.size());
    // The enum runs row by row, three to a row: LowerCenter is 7, giving column 1 and row 2, so
    // its order must not change.
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    const float top = row == 0 ? 0 : row == 1 ? 0.5f * (s.extents.y - blockHeight) : s.extents.y - blockHeight;
    float widest = 0;
    for (size_t li = 0; li < o.lines.size(); ++li) {
        TextLayout::Line& line = o.lines[li];
        line.left = column == 0 ? 0 : column == 1 ? 0.5f * (s.extents.x - line.width) : s.extents.x - line.width;
        line.top = top + static_cast<float>(li) * o.lineAdvance;
        line.baseline = line.top + ascent;
        widest = std::max(widest, line.width);
        float x = line.left;
        for (uint32_t i = line.firstChar; i < line.firstChar + line.charCount; ++i) {
            const uint32_t cp = o.codepoints[i];
            if (i > line.firstChar) x += f.Kerning(o.codepoints[i - 1], cp, size);
            if (!IsSpace(cp)) o.glyphs.push_back({cp, i, {x, line.baseline}});
            x += o.advances[i];
        }
    }
    o.size = {widest, blockHeight};
    // An empty string fits anywhere, whatever the height of its one empty line.
    o.overflows = o.charCount > 0 && (o.truncated || o.splitWord || widest > s.extents.x + kFitSlack ||
                                      blockHeight > s.extents.y + kFitSlack);
}

Vec2 TextGenerator::PreferredSize(std::string_view i_Text, const TextSettings& i_Settings) {
    TextSettings s = i_Settings;
    s.wrap = false;
    s.truncate = false;
    s.bestFit = false;
    s.alignment = TextAlign::UpperLeft;
    TextLayout o;
    Generate(i_Text, s, o);
    return o.size;
}

int TextLayout::LineOfChar(uint32_t i_Char) const {
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const bool last = li + 1 == lines.size();
        if (i_Char <= l.firstChar + l.charCount && (last || i_Char < lines[li + 1].firstChar)) return static_cast<int>(li);
    }
    return lines.empty() ? -1 : static_cast<int>(lines.size()) - 1;
}

Vec2 TextLayout::CaretPosition(uint32_t i_Char) const {
    const int li = LineOfChar(i_Char);
    if (li < 0) return {0, 0};
    const Line& l = lines[static_cast<size_t>(li)];
    float x = l.left;
    const uint32_t upTo = std::min(i_Char, l.firstChar + l.charCount);
    for (uint32_t i = l.firstChar; i < upTo; ++i) x += advances[i];
    return {x, l.top};
}

}  // namespace engine
