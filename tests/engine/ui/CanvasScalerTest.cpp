#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/CanvasScaler.h"

using engine::CanvasScaler;
using engine::Vec2;

// The factor blends the width and height ratios on a log scale: ratio_w^(1 - m) * ratio_h^m.
TEST(CanvasScaler, MatchBlendsWidthAndHeightLogarithmically) {
    struct Case {
        Vec2 screen;
        float match;
        float expected;
    };
    const Vec2 reference{1080, 1920};
    const Case cases[] = {
        {{1080, 1920}, 0, 1},        {{1080, 1920}, 0.5f, 1},          {{1080, 1920}, 1, 1},
        {{540, 960}, 0, 0.5f},       {{540, 960}, 0.5f, 0.5f},         {{540, 960}, 1, 0.5f},
        {{1080, 2340}, 0, 1},        {{1080, 2340}, 0.5f, 1.1039701f}, {{1080, 2340}, 1, 1.21875f},
        {{1536, 2048}, 0, 1.4222222f}, {{1536, 2048}, 0.5f, 1.2316850f}, {{1536, 2048}, 1, 1.0666667f},
        {{2160, 1920}, 0.5f, 1.4142136f},  // twice as wide, as tall: sqrt(2), not 1.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize(c.screen, reference, c.match), c.expected, 1e-5f);
    }
}

namespace {
class CanvasScalerScene : public uitest::UiScene {};

TEST_F(CanvasScalerScene, CanvasRectangleIsTheScreenInReferenceUnits) {
    Start(540, 1170);
    engine::SceneObject* canvas = Canvas("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0);
    auto* full = scene.CreateObject("Full", canvas)->AddComponent<engine::RectTransform>();
    full->SetAnchors({0, 0}, {1, 1});
    full->SetSizeDelta({0, 0});
    ui->Layout();
    // Matching the width: 540 pixels show the reference's 1080 units.
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 0.5f);
    EXPECT_NEAR(full->Size().x, 1080, 1e-3f);
    EXPECT_NEAR(full->Size().y, 2340, 1e-3f);
    const engine::Rect px = full->WorldBounds();
    EXPECT_NEAR(px.w, 540, 1e-3f);
    EXPECT_NEAR(px.h, 1170, 1e-3f);

    // Changing the match at run time (the game slides it with the aspect ratio) applies next frame.
    scaler->SetMatchWidthOrHeight(1);
    Step(1);
    EXPECT_NEAR(scaler->ScaleFactor(), 1170.0f / 1920.0f, 1e-6f);
    EXPECT_NEAR(full->Size().y, 1920, 1e-2f);

    scaler->SetMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetConstantScaleFactor(2);
    Step(1);
    EXPECT_NEAR(full->Size().x, 270, 1e-3f);
}

}  // namespace
