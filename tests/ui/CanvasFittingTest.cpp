// Canvas fitting: the width-or-height match along the aspect range, adjusting only on size
// changes, the notch overlay's aspect test and the resolution table's either-way look-up.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/ui/MenuFixture.h"
#include "ui/DynamicCanvasScaler.h"
#include "ui/IphoneXDiagram.h"
#include "ui/ResolutionsData.h"

using namespace CorvaneSDKSlim;

namespace {

class CanvasFittingTest : public menu_test::MenuFixture {};

TEST_F(CanvasFittingTest, TheMatchSlidesFromWidthToHeightAlongTheAspect) {
    DynamicCanvasScaler scaler;
    struct Case {
        float aspect, match;
    };
    // A match of 0 follows the width and 1 the height. It is 0 for narrow screens, reaches 0.5 at
    // m_MaxAspect and 1 at an aspect of 0.75, and is linear in between. Halfway along the first
    // stretch it is therefore 0.25, halfway along the second 0.75, and outside the range it stays
    // at 0 or 1.
    for (const Case& c : {Case{0.40f, 0}, Case{1125.0f / 2436.0f, 0}, Case{scaler.m_MaxAspect, 0.5f},
                          Case{(scaler.m_MinAspect + scaler.m_MaxAspect) / 2, 0.25f}, Case{0.75f, 1}, Case{0.9f, 1},
                          Case{(scaler.m_MaxAspect + 0.75f) / 2, 0.75f}})
        EXPECT_NEAR(scaler.MatchFor(c.aspect), c.match, 1e-5f) << "aspect " << c.aspect;
}

TEST_F(CanvasFittingTest, ItAdjustsOnSizeChangesAndRestoresTheFirstReferenceResolution) {
    engine::SceneObject* camera = m_Scene->CreateObject("Main Camera");
    camera->AddComponent<engine::Camera>();
    auto* canvasScaler = Canvas->AddComponent<engine::CanvasScaler>();
    // Set before the dynamic scaler is added, since the value found first is the one restored
    // later.
    canvasScaler->SetReferenceResolution(engine::Vec2(1080, 1920));
    auto* dynamic = Canvas->AddComponent<DynamicCanvasScaler>();
    // 750 / 1334 is about 0.562, where the two stretches meet, hence a match near 0.5.
    engine::Pointer::SetScreen(750, 1334, 326);
    Frames(1);
    EXPECT_NEAR(canvasScaler->MatchWidthOrHeight(), 0.5f, 1e-3f);

    // Edits made elsewhere survive until the size changes, then the first values come back.
    canvasScaler->SetReferenceResolution(engine::Vec2(100, 100));
    canvasScaler->SetMatchWidthOrHeight(0.9f);
    // Two frames at an unchanged size must leave the edited values alone.
    Frames(2);
    EXPECT_FLOAT_EQ(canvasScaler->MatchWidthOrHeight(), 0.9f);
    // 1536 / 2048 is exactly 0.75, the upper end of the range, so the match becomes 1.
    engine::Pointer::SetScreen(1536, 2048, 264);
    Frames(1);
    EXPECT_FLOAT_EQ(canvasScaler->MatchWidthOrHeight(), 1.0f);
    EXPECT_EQ(canvasScaler->ReferenceResolution(), engine::Vec2(1080, 1920));
    EXPECT_EQ(dynamic->ResolutionData().DefaultValue(), engine::Vec2(1080, 1920));
}

TEST_F(CanvasFittingTest, TheNotchOverlayMatchesOnlyTheTallAspect) {
    // The test goes by ratio, not by exact size: 1125 / 2436 is about 0.4618 and 1080 / 2340 about
    // 0.4615, so both match, while 1080 / 2400 is 0.45 and falls outside the tolerance.
    IphoneXDiagram diagram;
    EXPECT_TRUE(diagram.Matches(1125, 2436));
    EXPECT_TRUE(diagram.Matches(1080, 2340));
    EXPECT_FALSE(diagram.Matches(1080, 2400));
    EXPECT_FALSE(diagram.Matches(1080, 1920));
}

TEST_F(CanvasFittingTest, TheResolutionTableFindsEntriesInEitherOrientation) {
    ResolutionsData table;
    table.m_ResolutionDatas = {ResolutionData{"Phone X", 1125, 2436, 458}};
    ASSERT_NE(table.GetResolutionData(2436, 1125), nullptr);
    EXPECT_EQ(table.GetResolutionData(2436, 1125)->Name, "Phone X");
    // One pixel off finds nothing: the look-up wants exact sizes and returns null rather than the
    // nearest entry.
    EXPECT_EQ(table.GetResolutionData(1125, 2437), nullptr);
}

}  // namespace
