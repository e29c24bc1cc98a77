#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiTestDriver.h"

using engine::SceneObject;
using engine::Vec2;

namespace {
// A 200 x 100 viewport at (100, 100) over five 200-wide panels laid out side by side: panel i is
// centred when the content sits at x = -200 i.
class ScrollTest : public uitest::UiScene {
public:
    void SetUp() override {
        Start(400, 400);
        SceneObject* canvas = Canvas("C");
        SceneObject* view = ImageRect("List", canvas, {100, 100}, {200, 100});
        view->AddComponent<engine::RectMask>();
        scroll = view->AddComponent<engine::ScrollRect>();
        SceneObject* contentObject = Rect("Content", view, {0, 0}, {0, 100});
        content = contentObject->GetComponent<engine::RectTransform>();
        auto* layout = contentObject->AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetFitContent(true);
        for (int i = 0; i < 5; ++i) ImageRect("Panel" + std::to_string(i), contentObject, {0, 0}, {200, 100});
        scroll->SetContent(content);
        scroll->SetVertical(false);
        snap = view->AddComponent<engine::ScrollSnap>();
        snap->OnSnapped.Subscribe(this, [this](int i) { snapped.push_back(i); });
        snap->OnCenteredChanged.Subscribe(this, [this](int i) { centred.push_back(i); });
        Step();
    }
    float ContentX() { return content->AnchoredPosition().x; }

    engine::ScrollRect* scroll = nullptr;
    engine::ScrollSnap* snap = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<int> snapped, centred;
};

TEST_F(ScrollTest, ReleasedDragSnapsToTheNearestPanel) {
    struct Case {
        float drag;  // pointer travel along x
        int index;
    };
    // The drag begins once past the 10-pixel threshold; the content follows from there.
    const Case cases[] = {{-250, 1}, {-90, 0}, {-350, 2}, {-900, 4}, {150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "drag " << c.drag);
        snap->SnapTo(0, false);
        scroll->SetInertia(false);
        snapped.clear();
        engine::UiTestDriver::Drag({200, 150}, {200 + c.drag, 150}, 10, 1);
        Step(engine::UiTestDriver::FramesFor(10));
        Step(60);
        EXPECT_TRUE(snap->IsAtRest());
        EXPECT_EQ(snap->RestingIndex(), c.index);
        EXPECT_NEAR(ContentX(), -200.0f * static_cast<float>(c.index), 0.01f);
        EXPECT_EQ(snapped, std::vector<int>{c.index});
    }
}

TEST_F(ScrollTest, AGlideSlowsThenSettlesOnAPanelOnce) {
    scroll->SetVelocity({-1200, 0});  // as match-making spins the list
    Step(1);
    EXPECT_FALSE(snap->IsAtRest());
    ASSERT_TRUE(app.StepUntil([&] { return snap->IsAtRest(); }, 600));
    ASSERT_EQ(snapped.size(), 1u);
    EXPECT_EQ(snapped[0], snap->CenteredIndex());
    EXPECT_GT(snapped[0], 0);
    EXPECT_NEAR(ContentX(), -200.0f * static_cast<float>(snapped[0]), 0.01f);
    EXPECT_EQ(snap->CenteredItem()->Name(), "Panel" + std::to_string(snapped[0]));
    // The centred panel was reported as it changed, ending with the one it rests on.
    ASSERT_FALSE(centred.empty());
    EXPECT_EQ(centred.back(), snapped[0]);
    Step(30);
    EXPECT_EQ(snapped.size(), 1u);  // resting reports nothing more
}

TEST_F(ScrollTest, SnapToJumpsOrEases) {
    snap->SnapTo(3, false);
    EXPECT_NEAR(ContentX(), -600, 0.01f);
    EXPECT_EQ(snapped, std::vector<int>{3});
    snap->SnapTo(9, true);  // past the end: the last panel
    EXPECT_TRUE(snap->IsSnapping());
    Step(5);
    EXPECT_LT(ContentX(), -600);
    EXPECT_GT(ContentX(), -800);
    Step(20);
    EXPECT_NEAR(ContentX(), -800, 0.01f);
    EXPECT_EQ(snapped, (std::vector<int>{3, 4}));
}

TEST_F(ScrollTest, ScrollViewAloneSpringsBackAndReportsItsPosition) {
    snap->SetEnabled(false);
    std::vector<Vec2> positions;
    scroll->OnValueChanged.Subscribe(this, [&](Vec2 p) { positions.push_back(p); });
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentX(), -400, 0.01f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    // Pulled past the left edge, it follows the finger less than the finger moved ...
    scroll->SetHorizontalNormalizedPosition(0);
    engine::UiTestDriver::Drag({150, 150}, {350, 150}, 10, 1);
    Step(engine::UiTestDriver::FramesFor(10) - 1);
    EXPECT_GT(ContentX(), 0);
    EXPECT_LT(ContentX(), 190);
    // ... and springs back once released.
    Step(120);
    EXPECT_NEAR(ContentX(), 0, 0.5f);
    EXPECT_FALSE(positions.empty());
}

}  // namespace
