#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/assets/Reflector.h"

using engine::Vec2;

namespace {
class RectTransformTest : public uitest::UiScene {
protected:
    void SetUp() override { Start(400, 300); }
};

void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.w, w, 1e-3f);
    EXPECT_NEAR(r.h, h, 1e-3f);
}

// Where a child of a 400 x 300 canvas lands, for anchors, pivot, position and size.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        engine::Rect expected;  // window pixels
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125, 100, 50}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
        {"bottom-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {340, 240, 50, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 380, 280}},
        {"stretched across, moved down", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 30}, {0, 60}, {0, 150, 400, 60}},
        {"pivot at bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 40}, {200, 110, 100, 40}},
        {"partial stretch, pivot at top", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0}, {5, -5}, {10, 20}, {100, 145, 210, 20}},
    };
    engine::SceneObject* canvas = Canvas("Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* o = scene.CreateObject(c.name, canvas);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.sizeDelta);
        ui->Layout();
        ExpectRect(rt->WorldBounds(), c.expected.x, c.expected.y, c.expected.w, c.expected.h);
        // The local rectangle is the same box measured from the pivot.
        const engine::Rect& local = rt->LocalRect();
        EXPECT_NEAR(local.x, -c.pivot.x * c.expected.w, 1e-3f);
        EXPECT_NEAR(local.y, -c.pivot.y * c.expected.h, 1e-3f);
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentAndItsTransform) {
    engine::SceneObject* canvas = Canvas("Canvas");
    engine::SceneObject* panel = Rect("Panel", canvas, {100, 50}, {200, 100});
    auto* child = scene.CreateObject("Child", panel)->AddComponent<engine::RectTransform>();
    child->SetAnchors({1, 0}, {1, 0});  // the panel's top-right corner
    child->SetPivot({1, 0});
    child->SetSizeDelta({20, 10});
    ExpectRect(child->WorldBounds(), 280, 50, 20, 10);

    // Growing the parent moves an anchored child; nothing else changed.
    panel->GetComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
    ExpectRect(child->WorldBounds(), 380, 50, 20, 10);

    // A scale of 2 on the panel doubles the child around the panel's pivot (its top-left).
    panel->GetTransform().SetLocalScale({2, 2, 1});
    ExpectRect(child->WorldBounds(), 100 + 2 * 280, 50, 40, 20);

    // A quarter turn clockwise on screen sends the top-left corner to the top-right.
    panel->GetTransform().SetLocalScale({1, 1, 1});
    auto* turned = Rect("Turned", canvas, {100, 100}, {40, 20})->GetComponent<engine::RectTransform>();
    turned->SetPivot({0.5f, 0.5f});
    turned->GetTransform().SetLocalEulerAngles({0, 0, 90});
    Vec2 corners[4];
    turned->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 110, 1e-3f);  // centre (100, 100): top-left (-20, -10) turns to (10, -20)
    EXPECT_NEAR(corners[0].y, 80, 1e-3f);
    EXPECT_TRUE(turned->ContainsScreenPoint({100, 118}));   // inside the turned box, outside the upright one
    EXPECT_FALSE(turned->ContainsScreenPoint({118, 100}));  // the reverse
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsets) {
    engine::SceneObject* canvas = Canvas("Canvas");
    auto* rt = scene.CreateObject("Bar", canvas)->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0.25f, 0}, {0.75f, 1});  // 200 x 300 anchor box
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 150);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 320);
    EXPECT_NEAR(rt->Size().x, 150, 1e-4f);
    EXPECT_NEAR(rt->Size().y, 320, 1e-4f);
    EXPECT_NEAR(rt->SizeDelta().x, -50, 1e-4f);
    EXPECT_NEAR(rt->SizeDelta().y, 20, 1e-4f);

    rt->SetSizeDelta({0, 0});
    rt->SetOffsetMin({10, 20});   // left and top edges move in
    rt->SetOffsetMax({-30, -40});  // right and bottom edges move in
    ExpectRect(rt->WorldBounds(), 110, 20, 160, 240);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    engine::SceneObject* canvas = Canvas("Canvas");
    auto* rt = Rect("Box", canvas, {10, 10}, {20, 20})->GetComponent<engine::RectTransform>();
    ui->Layout();
    engine::Transform& t = rt->GetTransform();
    t.SetLocalPosition(t.LocalPosition() + engine::Vec3(5, -3, 0));  // as a tween of the position does
    EXPECT_EQ(rt->AnchoredPosition(), Vec2(15, 7));
    ExpectRect(rt->WorldBounds(), 15, 7, 20, 20);
    // And the other way: the Transform carries the layout's position.
    rt->SetAnchoredPosition({40, 50});
    ui->Layout();
    EXPECT_FLOAT_EQ(t.Position().x, 40);
    EXPECT_FLOAT_EQ(t.Position().y, 50);
}

TEST_F(RectTransformTest, NothingIsRecomputedWhileNothingChanges) {
    engine::SceneObject* canvas = Canvas("Canvas");
    engine::SceneObject* panel = Rect("Panel", canvas, {0, 0}, {100, 100});
    auto* leaf = Rect("Leaf", panel, {10, 10}, {10, 10})->GetComponent<engine::RectTransform>();
    ui->Layout();
    const uint64_t before = leaf->Version();
    const uint64_t rectBefore = leaf->RectVersion();
    Step(5);
    EXPECT_EQ(leaf->Version(), before);
    // A change above it does reach it, once; a move leaves its rectangle (and so its geometry) alone.
    panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({1, 0});
    Step(1);
    EXPECT_EQ(leaf->Version(), before + 1);
    EXPECT_EQ(leaf->RectVersion(), rectBefore);
    Step(3);
    EXPECT_EQ(leaf->Version(), before + 1);
}

TEST_F(RectTransformTest, ResizingTheScreenResizesTheCanvas) {
    engine::SceneObject* canvas = Canvas("Canvas");
    auto* full = scene.CreateObject("Full", canvas)->AddComponent<engine::RectTransform>();
    full->SetAnchors({0, 0}, {1, 1});
    full->SetSizeDelta({0, 0});
    ui->Layout();
    ExpectRect(full->WorldBounds(), 0, 0, 400, 300);
    engine::Pointer::SetScreen(800, 600, 160);
    Step(1);
    ExpectRect(full->WorldBounds(), 0, 0, 800, 600);
}

TEST_F(RectTransformTest, FieldsReadFromTemplateData) {
    engine::Json j = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"pivot", {0.5, 0}},
                      {"anchoredPosition", {0, 12}}, {"sizeDelta", {-40, 80}}};
    engine::SceneObject* canvas = Canvas("Canvas");
    auto* rt = scene.CreateObject("Header", canvas)->AddComponent<engine::RectTransform>();
    engine::Reflector r(j, true, "test.json", "Header");
    rt->Reflect(r);
    r.CheckUnclaimed();
    ExpectRect(rt->WorldBounds(), 20, 12, 360, 80);
}

}  // namespace
