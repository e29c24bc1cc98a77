/*
 * Checks where vertical and horizontal layout groups place their children and what sizes they give
 * them. Each test builds a group, changes settings or children, and calls Step() so that the
 * layout runs before any bounds are read. The groups sit at the canvas's top-left corner, so world
 * bounds can be compared directly with offsets inside the group.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::TextAlign;
using engine::Vec2;

namespace {
class LayoutGroupTest : public uitest::UiScene {
public:
    // A 300 x 400 column at the top-left holding three children of 100 x 50, 80 x 60, 120 x 40.
    engine::VerticalLayoutGroup* Column() {
        engine::SceneObject* column = Rect("Column", Canvas("C"), {0, 0}, {300, 400});
        auto* g = column->AddComponent<engine::VerticalLayoutGroup>();
        const Vec2 sizes[3] = {{100, 50}, {80, 60}, {120, 40}};
        // The children all start at the same spot, so their offsets come from the group. The kids
        // pointers are null until Column() has run.
        for (int i = 0; i < 3; ++i) kids[i] = Rect("Kid" + std::to_string(i), column, {0, 0}, sizes[i])->GetComponent<engine::RectTransform>();
        return g;
    }
    engine::RectTransform* kids[3] = {};
};

TEST_F(LayoutGroupTest, ChildrenStackWithPaddingSpacingAndAlignment) {
    struct Case {
        TextAlign align;
        bool expandHeight;
        float firstX, firstY, thirdY;
    };
    // padding left 10, top 20, right 30, bottom 40; spacing 5: 150 + 10 of 340 in use.
    const Case cases[] = {
        {TextAlign::UpperLeft, false, 10, 20, 20 + 50 + 5 + 60 + 5},
        {TextAlign::UpperRight, false, 300 - 30 - 100, 20, 140},
        {TextAlign::MiddleCenter, false, 10 + (260 - 100) / 2.0f, 20 + (340 - 160) / 2.0f, 20 + 90 + 120},
        {TextAlign::LowerLeft, false, 10, 20 + 180, 200 + 120},
        // Spread out: each slot grows by (340 - 160) / 3 = 60, children sit at the top of theirs.
        {TextAlign::UpperLeft, true, 10, 20, 20 + (50 + 60) + 5 + (60 + 60) + 5},
    };
    engine::VerticalLayoutGroup* g = Column();
    g->SetPadding({10, 20, 30, 40});
    g->SetSpacing(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << engine::EnumName(c.align) << (c.expandHeight ? " expanded" : ""));
        g->SetChildAlignment(c.align);
        g->SetChildForceExpand(false, c.expandHeight);
        Step();
        const engine::Rect first = kids[0]->WorldBounds(), third = kids[2]->WorldBounds();
        EXPECT_NEAR(first.x, c.firstX, 1e-3f);
        EXPECT_NEAR(first.y, c.firstY, 1e-3f);
        EXPECT_NEAR(third.y, c.thirdY, 1e-3f);
        EXPECT_NEAR(first.w, 100, 1e-3f);  // sizes are the children's own
    }
}

TEST_F(LayoutGroupTest, ControlledSizesAndFittingTheContent) {
    engine::VerticalLayoutGroup* g = Column();
    // The group takes over widths but leaves heights to the children, so the fitted height is 50 +
    // 60 + 40 = 150.
    g->SetControlChildSize(true, false);
    g->SetChildForceExpand(true, false);  // full width
    g->SetFitContent(true);
    Step();
    EXPECT_NEAR(kids[1]->WorldBounds().w, 300, 1e-3f);
    EXPECT_NEAR(g->GetRectTransform().Size().y, 150, 1e-3f);
    // Hiding a child closes the gap; the group follows without being told.
    kids[1]->GetSceneObject().SetActive(false);
    Step();
    // Without the 60-high middle child the third moves up from 110 to 50, and the group shrinks to
    // 50 + 40.
    EXPECT_NEAR(kids[2]->WorldBounds().y, 50, 1e-3f);
    EXPECT_NEAR(g->GetRectTransform().Size().y, 90, 1e-3f);
}

TEST_F(LayoutGroupTest, TextsTakeTheirPreferredSize) {
    engine::SceneObject* row = Rect("Row", Canvas("C"), {0, 0}, {400, 60});
    auto* g = row->AddComponent<engine::HorizontalLayoutGroup>();
    g->SetControlChildSize(true, true);
    g->SetSpacing(10);
    engine::Text* texts[2];
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* o = scene.CreateObject("T" + std::to_string(i), row);
        o->AddComponent<engine::RectTransform>();
        texts[i] = o->AddComponent<engine::Text>();
        // Without wrapping, the preferred width is that of the whole text on one line.
        texts[i]->SetWrap(false);
    }
    texts[0]->SetText("Coins");
    texts[1]->SetText("120");
    Step();
    // Measured rather than written as a number, so the test doesn't depend on the font's metrics.
    const float w0 = texts[0]->PreferredWidth();
    EXPECT_NEAR(texts[1]->GetRectTransform().WorldBounds().x, w0 + 10, 1e-2f);
    texts[0]->SetText("Coins and more");  // a longer label pushes its neighbour along
    Step();
    EXPECT_NEAR(texts[1]->GetRectTransform().WorldBounds().x, texts[0]->PreferredWidth() + 10, 1e-2f);
}

}  // namespace
