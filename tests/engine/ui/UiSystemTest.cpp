/*
 * Runs whole screens through stepped frames and checks what comes out: the contents and order of
 * the draw list, the allocations of an unchanged screen, and the behaviour of a screen built from
 * JSON. Scene objects are set up first, and a step then turns them into vertices and commands, so
 * each change needs another step before the draw list is read again. Vertex counts rest on a plain
 * image taking four vertices.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/render/AllocationCounter.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
// Counted by the shared test counter, which says whether it is the one in use.
long CountAllocations(const std::function<void()>& i_Work) {
    // The count covers just the lifetime of this object, so whatever the caller set up beforehand
    // is left out. A zero means something only while the counter is active, which the caller has
    // to check.
    render_test::AllocationCounter counter;
    i_Work();
    return static_cast<long>(counter.Count());
}
}  // namespace

using engine::SceneObject;
using engine::Vec2;

namespace {
class UiSystemTest : public uitest::UiScene {};

TEST_F(UiSystemTest, DrawListFollowsSortOrderGroupsAndMasks) {
    // The canvas with the higher order is created first, so creation order alone would give the
    // wrong drawing order.
    SceneObject* top = Canvas("Top", 5);
    ImageRect("TopImage", top, {0, 0}, {10, 10})->GetComponent<engine::Image>()->SetColor(engine::Color::Rgb(0, 0, 1));
    SceneObject* bottom = Canvas("Bottom", 0);
    SceneObject* faded = Rect("Faded", bottom, {0, 0}, {400, 400});
    faded->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    // The image's own alpha of 0.8 times the group's 0.5 gives the 0.4 expected below.
    ImageRect("Half", faded, {0, 0}, {20, 20})->GetComponent<engine::Image>()->SetColor(engine::Color::Rgb(1, 0, 0, 0.8f));
    SceneObject* clip = Rect("Clip", bottom, {100, 100}, {50, 50});
    clip->AddComponent<engine::RectMask>();
    // Four times as wide and high as the mask, so it is bound to hang over the edge.
    ImageRect("Clipped", clip, {0, 0}, {200, 200});
    Step();
    const auto& verts = ui->DrawList().Vertices();
    const auto& cmds = ui->DrawList().Commands();
    // Three images of four vertices each. The clipped one keeps all four, because the mask travels
    // as a rectangle on the command and does not cut the geometry.
    ASSERT_EQ(verts.size(), 12u);
    // The lower canvas first, its group's alpha multiplied in; the higher canvas last.
    EXPECT_NEAR(verts[0].color.a, 0.4f, 1e-6f);
    EXPECT_EQ(verts[11].color, engine::Color::Rgb(0, 0, 1));
    // The clipped image carries the mask's screen rectangle.
    bool clipped = false;
    // A clip width above zero marks a command under a mask. The flag is needed because the checks
    // inside the loop would pass unnoticed if no command had one.
    for (const auto& c : cmds)
        if (c.clip.w > 0) {
            clipped = true;
            EXPECT_FLOAT_EQ(c.clip.x, 100);
            // The width is the mask's 50, not the image's 200.
            EXPECT_FLOAT_EQ(c.clip.w, 50);
        }
    EXPECT_TRUE(clipped);
    EXPECT_EQ(ui->DrawnGraphics(), 3u);
    // A hidden group draws nothing but still lays out.
    faded->GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    Step();
    // The hidden image's four vertices are gone from the twelve.
    EXPECT_EQ(ui->DrawList().Vertices().size(), 8u);
}

TEST_F(UiSystemTest, AnIdleScreenAllocatesNothing) {
    // Counting must work before a zero means anything.
    if (!render_test::AllocationCounter::Active()) GTEST_SKIP() << "allocation counting is not active in this build";

    SceneObject* canvas = Canvas("C");
    SceneObject* list = ImageRect("List", canvas, {0, 0}, {400, 400});
    list->AddComponent<engine::RectMask>();
    list->AddComponent<engine::ScrollRect>();
    SceneObject* content = Rect("Content", list, {0, 0}, {400, 0});
    // The content starts with no height and grows to fit its rows. Forty rows of 60 far exceed the
    // 400-high view, so the list is a scrolling one.
    content->AddComponent<engine::VerticalLayoutGroup>()->SetFitContent(true);
    list->GetComponent<engine::ScrollRect>()->SetContent(content->GetComponent<engine::RectTransform>());
    for (int i = 0; i < 40; ++i) {
        SceneObject* row = ImageRect("Row" + std::to_string(i), content, {0, 0}, {400, 60});
        row->AddComponent<engine::Button>();
        SceneObject* label = scene.CreateObject("Label", row);
        // Anchors at opposite corners tie the label's size to its row.
        label->AddComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        label->AddComponent<engine::Text>()->SetText("Row " + std::to_string(i));
        label->GetComponent<engine::Text>()->SetOutlineWidth(1);
    }
    Step(10);  // warm up: layout, glyphs, buffers
    // More than the 160 vertices of the row images alone, so a zero below cannot come from an
    // empty screen.
    EXPECT_GT(ui->DrawList().Vertices().size(), 40u * 4u);
    // All thirty frames share one count, so even a single allocation in one of them fails the
    // test.
    const long idle = CountAllocations([&] { Step(30); });
    EXPECT_EQ(idle, 0);
}

TEST_F(UiSystemTest, ScreensBuildFromTemplateData) {
    const engine::Json screen = engine::Json::parse(R"({
      "name": "TestScreen",
      "components": [ { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 3 },
                      { "type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [800, 800], "matchWidthOrHeight": 0.5 } ],
      "children": [
        { "name": "Panel", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40] },
            { "type": "Image", "sprite": "UI/RoundedRect", "imageType": "Sliced", "color": "#336699" },
            { "type": "CanvasGroup", "alpha": 0.5 } ],
          "children": [
            { "name": "Play", "components": [
                { "type": "RectTransform", "sizeDelta": [300, 100] },
                { "type": "Image", "sprite": "UI/Button", "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.5 },
                { "type": "Button", "colors": { "pressedColor": [0.5, 0.5, 0.5, 1], "fadeDuration": 0 } } ],
              "children": [
                { "name": "Label", "components": [
                    { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                    { "type": "Text", "text": "PLAY", "fontStyle": "Bold", "fontSize": 48, "alignment": "MiddleCenter",
                      "outlineWidth": 2, "outlineColor": "#000000" } ] } ] } ] } ] })");
    SceneObject* root = engine::TemplateLibrary::Build(screen, "test.json", scene, nullptr);
    ASSERT_TRUE(root);
    Step();
    auto* canvas = root->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->SortingOrder(), 3);
    // Both axes give 400 / 800, so the result is the same whatever the width and height are
    // weighted by.
    EXPECT_NEAR(canvas->ScaleFactor(), 0.5f, 1e-6f);  // 400 x 400 on 800 x 800
    SceneObject* play = scene.Find("Play");
    auto* image = play->GetComponent<engine::Image>();
    EXPECT_EQ(image->GetType(), engine::Image::Type::Filled);
    EXPECT_EQ(image->GetSprite(), engine::SpriteRegistry::Find("UI/Button"));
    auto* label = scene.Find("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->GetFontStyle(), engine::FontStyle::Bold);
    EXPECT_EQ(label->Alignment(), engine::TextAlign::MiddleCenter);
    // The template's width of 300 at a scale of 0.5.
    EXPECT_NEAR(play->GetComponent<engine::RectTransform>()->WorldBounds().w, 150, 1e-3f);
    int clicks = 0;
    play->GetComponent<engine::Button>()->OnClick.Subscribe(this, [&] { ++clicks; });
    ASSERT_TRUE(engine::UiTestDriver::Tap("Play"));
    // The tap is played out over the frames that follow, so the click can be counted only after
    // they have been stepped.
    Step(engine::UiTestDriver::FramesFor(0));
    EXPECT_EQ(clicks, 1);

    // A misspelt field names the file and the field.
    engine::Json bad = screen;
    // Entry 1 is the Canvas, whose field is sortingOrder. The unknown key must be refused, not
    // ignored, and it goes into a copy so that the good screen stays as it was.
    bad["components"][1]["sortOrder"] = 1;
    EXPECT_THROW(engine::TemplateLibrary::Build(bad, "bad.json", scene, nullptr), engine::AssetError);
}

}  // namespace
