#pragma once
// A label: a string laid out in its rectangle with the interface font (regular or bold), one of
// nine alignments, line spacing, wrapping, best fit and an optional outline. Strings are plain
// text: nothing in them is interpreted as markup. Metrics are exact without a window.
#include <string>
#include <string_view>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    void Reflect(Reflector& r) override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view i_Text);

    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle v) { Change(m_FontStyle, v); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int v) { Change(m_FontSize, v); }
    TextAlign Alignment() const { return m_Alignment; }
    void SetAlignment(TextAlign v) { Change(m_Alignment, v); }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float v) { Change(m_LineSpacing, v); }
    bool Wrap() const { return m_Wrap; }
    void SetWrap(bool v) { Change(m_Wrap, v); }
    bool Truncate() const { return m_Truncate; }
    void SetTruncate(bool v) { Change(m_Truncate, v); }
    bool BestFit() const { return m_BestFit; }
    void SetBestFit(bool i_On, int i_Min, int i_Max);
    const Color& OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(const Color& c) { m_OutlineColor = c; }
    float OutlineWidth() const { return m_OutlineWidth; }
    void SetOutlineWidth(float v) { Change(m_OutlineWidth, v); }

    Font& GetFont() { return FontLibrary::Get(m_FontStyle); }

    // Layout in the current rectangle (positions from its top-left corner).
    const TextLayout& Layout();
    // Width of the longest line without wrapping, and the height of the text as wrapped now.
    float PreferredWidth();
    float PreferredHeight();
    int LineCount() { return static_cast<int>(Layout().lines.size()); }
    float ResolvedFontSize() { return Layout().fontSize; }
    // Whether the text as laid out now fits its rectangle (see TextLayout::overflows).
    bool Fits() { return !Layout().overflows; }

    // A caret before code point i_Char (input fields); drawn without rebuilding the text.
    void SetCaret(int i_Char, bool i_Visible, const Color& i_Color = Color::Black(), float i_Width = 2);
    // Caret position in local units (top of its line).
    Vec2 CaretLocalPosition(int i_Char);

    // Atlas size the glyphs were last drawn from (0 before the first draw).
    int AtlasSize() const { return m_AtlasSize; }

protected:
    void RebuildMesh(Mesh& o_Mesh, const engine::Rect& i_LocalRect, float i_CanvasScale) override;
    bool NeedsRebuild(float i_CanvasScale) override;
    Color ColorForBatch(uint8_t i_Source) const override;
    void DrawExtra(DrawList2D& io_List, const Affine2D& i_World, float i_GroupAlpha) override;

private:
    template <class T>
    void Change(T& io_Field, const T& i_Value) {
        if (io_Field != i_Value) io_Field = i_Value, Invalidate();
    }
    void Invalidate() {
        m_LayoutDirty = true;
        m_PreferredDirty = true;
        SetGeometryDirty();
    }
    TextSettings Settings(const Vec2& i_Extents);
    int AtlasSizeFor(float i_CanvasScale);

    std::string m_Text;
    FontStyle m_FontStyle = FontStyle::Normal;
    int m_FontSize = 32;
    TextAlign m_Alignment = TextAlign::UpperLeft;
    float m_LineSpacing = 1;
    bool m_Wrap = true;
    bool m_Truncate = true;
    bool m_BestFit = false;
    int m_BestFitMin = 10;
    int m_BestFitMax = 40;
    Color m_OutlineColor = Color::Black();
    float m_OutlineWidth = 0;

    TextLayout m_Layout;
    uint64_t m_LayoutRectVersion = 0;
    bool m_LayoutDirty = true;
    Vec2 m_Preferred{0};
    bool m_PreferredDirty = true;
    int m_AtlasSize = 0;

    int m_CaretChar = -1;
    bool m_CaretVisible = false;
    Color m_CaretColor = Color::Black();
    float m_CaretWidth = 2;
};

}  // namespace engine
