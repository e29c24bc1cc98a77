/*
 * Checks how a text component measures, wraps, aligns, fits and truncates its string, and how a
 * font file is searched for. The layout tests build one label, change a setting and read the
 * result straight back, so they rely on the getters reflecting the latest setters without a frame
 * in between. Tests that look at the draw list or the atlas size step the scene first, since those
 * are results of a frame. The font search tests use no scene and depend on the machine's own
 * files, besides two temporary ones written here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "UiTestScene.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

using engine::TextAlign;
using engine::Vec2;

namespace {
class TextTest : public uitest::UiScene {
public:
    // The size given here is the box that wrapping, alignment, best fit and truncation work
    // against. The default font size of 32 matters to callers that leave it out: the metrics test
    // compares it with 64.
    engine::Text* Label(const std::string& i_Text, Vec2 i_Size, int i_FontSize = 32) {
        engine::SceneObject* o = scene.CreateObject("Label", Canvas("C"));
        o->AddComponent<engine::RectTransform>()->SetSizeDelta(i_Size);
        auto* t = o->AddComponent<engine::Text>();
        t->SetText(i_Text);
        t->SetFontSize(i_FontSize);
        return t;
    }
};

// The process id in the name keeps test processes running side by side from overwriting each
// other's files. The caller removes the file.
std::filesystem::path TempFile(const std::string& i_Name, const std::string& i_Content) {
    const auto p = std::filesystem::temp_directory_path() / ("duel-ui-" + std::to_string(::getpid()) + "-" + i_Name);
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before the path is returned.
    std::ofstream(p) << i_Content;
    return p;
}

TEST_F(TextTest, MetricsComeFromTheFontWithoutAWindow) {
    engine::Text* t = Label("WWW", {1000, 100});
    const float wide = t->PreferredWidth();
    t->SetText("iii");
    const float narrow = t->PreferredWidth();
    // Equal widths would mean a fixed advance per character instead of the font's own metrics.
    EXPECT_GT(wide, 2 * narrow);
    // Sizes scale linearly, kerning included.
    t->SetText("AVATAR 1234");
    const float at32 = t->PreferredWidth();
    t->SetFontSize(64);
    EXPECT_NEAR(t->PreferredWidth(), 2 * at32, 1e-2f);
    // One line is as tall as the font's ascent to descent.
    engine::Font& f = t->GetFont();
    // The descent is negative, as checked below, so subtracting it adds the part under the
    // baseline: 60 and -15 would give 75.
    EXPECT_NEAR(t->PreferredHeight(), f.Ascent(64) - f.Descent(64), 1e-3f);
    EXPECT_GT(f.Ascent(64), 0);
    EXPECT_LT(f.Descent(64), 0);
}

TEST_F(TextTest, WrapsAtSpacesAndSplitsLongWords) {
    engine::Text* t = Label("alpha beta gamma delta epsilon", {200, 400});
    const auto& layout = t->Layout();
    // With a single line the loop below would say nothing about wrapping.
    ASSERT_GT(layout.lines.size(), 1u);
    for (const auto& line : layout.lines) {
        EXPECT_LE(line.width, 200.01f);
        EXPECT_NE(layout.codepoints[line.firstChar], ' ');  // breaks eat the space
    }
    // There is no space to break at, so staying within 200 means splitting between letters.
    t->SetText("Supercalifragilistic");
    EXPECT_GT(t->LineCount(), 1);
    for (const auto& line : t->Layout().lines) EXPECT_LE(line.width, 200.01f);
    t->SetWrap(false);
    EXPECT_EQ(t->LineCount(), 1);
    // Wrapping is still off, so the lines come from the two breaks alone: "one", "two" and an
    // empty one.
    t->SetText("one\ntwo\n");
    EXPECT_EQ(t->LineCount(), 3);  // a trailing break opens an empty line
}

TEST_F(TextTest, NineAlignmentsPlaceTheBlock) {
    engine::Text* t = Label("Go", {300, 100});
    // The expected offsets are shares of the space left over in the 300 x 100 box: none, half or
    // all of it. With w = 40 the left edge would be at 0, 130 or 260.
    const float w = t->PreferredWidth();
    const float h = t->PreferredHeight();
    struct Case {
        TextAlign align;
        float left, top;
    };
    const Case cases[] = {
        {TextAlign::UpperLeft, 0, 0},
        {TextAlign::UpperCenter, (300 - w) / 2, 0},
        {TextAlign::UpperRight, 300 - w, 0},
        {TextAlign::MiddleLeft, 0, (100 - h) / 2},
        {TextAlign::MiddleCenter, (300 - w) / 2, (100 - h) / 2},
        {TextAlign::MiddleRight, 300 - w, (100 - h) / 2},
        {TextAlign::LowerLeft, 0, 100 - h},
        {TextAlign::LowerCenter, (300 - w) / 2, 100 - h},
        {TextAlign::LowerRight, 300 - w, 100 - h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.align));
        t->SetAlignment(c.align);
        const auto& line = t->Layout().lines.at(0);
        EXPECT_NEAR(line.left, c.left, 1e-3f);
        EXPECT_NEAR(line.top, c.top, 1e-3f);
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    engine::Text* t = Label("Hello world, again", {120, 40});
    t->SetBestFit(true, 6, 80);
    const float size = t->ResolvedFontSize();
    EXPECT_GE(size, 6);
    // Staying below the upper limit shows that the box decided the size, not the range.
    EXPECT_LT(size, 80);
    const auto& fits = t->Layout();
    EXPECT_LE(fits.size.y, 40.01f);
    EXPECT_FALSE(fits.truncated);
    // One size more would not fit.
    engine::TextSettings s;
    s.font = &t->GetFont();
    s.fontSize = size + 1;
    s.extents = {120, 40};
    // Truncation would cut the block down to the lines that fit and hide the overflow being
    // measured.
    s.truncate = false;
    engine::TextLayout bigger;
    engine::TextGenerator::Generate("Hello world, again", s, bigger);
    EXPECT_GT(bigger.size.y, 40);
    // A roomier box gets a larger size.
    t->GetRectTransform().SetSizeDelta({400, 200});
    EXPECT_GT(t->ResolvedFontSize(), size);
}

TEST_F(TextTest, LinesBelowTheBoxAreDroppedButOneStays) {
    engine::Text* t = Label("one two three four five six seven", {90, 50});
    EXPECT_TRUE(t->Layout().truncated);
    EXPECT_EQ(t->LineCount(), 1);
    t->SetTruncate(false);
    EXPECT_GT(t->LineCount(), 1);
    // Five units are less than one line at size 32, yet the first line must remain.
    t->GetRectTransform().SetSizeDelta({90, 5});
    t->SetTruncate(true);
    EXPECT_EQ(t->LineCount(), 1);
}

TEST_F(TextTest, StringsArePlainTextAndOutlinesAddCopies) {
    engine::Text* t = Label("<b>12</b>", {400, 100});
    EXPECT_EQ(t->Layout().glyphs.size(), 9u);  // every character drawn as itself
    const size_t plain = t->GetMesh().vertices.size();
    EXPECT_EQ(plain, 9u * 4u);
    t->SetOutlineWidth(2);
    // The fill plus eight outline copies: 9 x 36 = 324 vertices.
    EXPECT_EQ(t->GetMesh().vertices.size(), 9 * plain);
    // The outline batches take the outline colour, the fill the text colour.
    t->SetOutlineColor(engine::Color::Rgb(1, 0, 0));
    Step();
    const auto& cmds = ui->DrawList().Commands();
    ASSERT_FALSE(cmds.empty());
    EXPECT_TRUE(cmds.back().alphaTexture);
    const auto& verts = ui->DrawList().Vertices();
    // The outline comes first in the list so that the fill is drawn over it.
    EXPECT_EQ(verts.front().color, engine::Color::Rgb(1, 0, 0));
    EXPECT_EQ(verts.back().color, engine::Color::White());
}

TEST_F(TextTest, GlyphsComeFromAnAtlasMatchingTheScreenSize) {
    engine::Text* t = Label("Score 10", {400, 100}, 20);
    Step();
    EXPECT_EQ(t->AtlasSize(), 20);
    t->SetFontSize(70);
    Step();
    EXPECT_EQ(t->AtlasSize(), 80);  // rasterised larger, drawn smaller
}

TEST(FontSearch, MissingFontsNameEveryPlaceTried) {
    const auto notAFont = TempFile("not-a-font.ttf", "plain text, not a font");
    const auto emptyConfig = TempFile("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    engine::FontQuery q;
    q.explicitPath = "/nonexistent/Chosen.ttf";
    q.fontconfigFile = emptyConfig.string();
    // The places are tried in the order explicit path, fontconfig, then these two, which gives the
    // four entries and their indices below.
    q.fallbackPaths = {notAFont.string(), "/nonexistent/Fallback.ttf"};
    try {
        engine::FontLibrary::Load(q);
        FAIL() << "expected FontNotFoundError";
    } catch (const engine::FontNotFoundError& e) {
        ASSERT_EQ(e.Tried().size(), 4u);
        EXPECT_NE(e.Tried()[0].find("/nonexistent/Chosen.ttf"), std::string::npos);
        EXPECT_NE(e.Tried()[0].find("no such file"), std::string::npos);
        EXPECT_NE(e.Tried()[1].find("fontconfig"), std::string::npos);
        EXPECT_NE(e.Tried()[2].find("not a font"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("/nonexistent/Fallback.ttf"), std::string::npos);
    }
    // A bad explicit choice falls through to the next place that works.
    q.fallbackPaths.clear();
    q.explicitPath = notAFont.string();
    auto font = engine::FontLibrary::Load(q);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Path(), engine::FontLocator::DebianFallback(false));
    std::filesystem::remove(notAFont);
    std::filesystem::remove(emptyConfig);
}

TEST(FontSearch, FontconfigFindsTheSystemFace) {
    std::string pattern;
    const std::string bold = engine::FontLocator::FontconfigMatch("DejaVu Sans", true, "", pattern);
    EXPECT_NE(bold.find("Bold"), std::string::npos) << bold;
    EXPECT_TRUE(std::filesystem::exists(bold));
}

}  // namespace
