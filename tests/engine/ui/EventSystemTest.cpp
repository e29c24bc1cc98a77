/*
 * Drives the interface's event system from raw pointer events to the callbacks of components.
 * Tests build canvases and rectangles, queue events with Push or UiTestDriver::Tap, and run frames
 * with Step, in which a raycast picks the target and presses, clicks and drags go to their
 * handlers. Results are read from a probe's log, a click counter or the data kept for each pointer
 * id. Queued events have no effect until a Step, and the tests that loop over cases reset their
 * state for each one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTestDriver.h"

using engine::PointerEvent;
using engine::SceneObject;
using engine::Vec2;

namespace {
class EventSystemTest : public uitest::UiScene {
protected:
    // Gives the name of the object hit, so a failing case prints names instead of addresses, and a
    // miss is a value that can be compared too.
    std::string HitAt(Vec2 p) {
        SceneObject* hit = ui->Events().Raycast(p);
        return hit ? hit->Name() : "(none)";
    }
};

// Which object a pointer at the centre reaches, as the scene is changed.
TEST_F(EventSystemTest, RaycastFindsTheTopmostTarget) {
    // Each case starts from the same tree, applies one change and names the object that should
    // then be hit at (200, 200).
    struct Case {
        const char* name;
        std::function<void(EventSystemTest&)> change;
        const char* expected;
    };
    // Canvas "Low" (sort 0): Back (full screen) < Front (centre). Canvas "High" (sort 1): Overlay in
    // a group, over the centre.
    const Case cases[] = {
        {"higher canvas wins", [](EventSystemTest&) {}, "Overlay"},
        {"lower sort order goes under", [](EventSystemTest& t) { t.scene.Find("High")->GetComponent<engine::Canvas>()->SetSortingOrder(-1); }, "Front"},
        {"group not blocking lets it through", [](EventSystemTest& t) { t.scene.Find("Group")->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); }, "Front"},
        {"non-interactable group still blocks", [](EventSystemTest& t) { t.scene.Find("Group")->GetComponent<engine::CanvasGroup>()->SetInteractable(false); }, "Overlay"},
        {"disabled canvas takes nothing", [](EventSystemTest& t) { t.scene.Find("High")->GetComponent<engine::Canvas>()->SetEnabled(false); }, "Front"},
        {"inactive object", [](EventSystemTest& t) { t.scene.Find("Overlay")->SetActive(false); }, "Front"},
        {"not a raycast target", [](EventSystemTest& t) { t.scene.Find("Overlay")->GetComponent<engine::Image>()->SetRaycastTarget(false); }, "Front"},
        {"disabled image", [](EventSystemTest& t) { t.scene.Find("Overlay")->GetComponent<engine::Image>()->SetEnabled(false); }, "Front"},
        {"later sibling draws on top", [](EventSystemTest& t) {
             // The higher canvas is switched off in this and the next two cases, otherwise Overlay
             // would win whatever happens inside Low.
             t.scene.Find("High")->SetActive(false);
             // Covers exactly the same square as Front, so only the order of creation decides
             // between them.
             t.ImageRect("Sibling", t.scene.Find("Low"), {150, 150}, {100, 100});
         }, "Sibling"},
        {"child over its parent", [](EventSystemTest& t) {
             t.scene.Find("High")->SetActive(false);
             // Positions are relative to the parent: inside Front at 150 this square runs from 160
             // to 240 and covers the centre.
             t.ImageRect("Child", t.scene.Find("Front"), {10, 10}, {80, 80});
         }, "Child"},
        {"a mask hides what it clips", [](EventSystemTest& t) {
             t.scene.Find("High")->SetActive(false);
             SceneObject* clip = t.Rect("Clip", t.scene.Find("Low"), {0, 0}, {100, 100});
             clip->AddComponent<engine::RectMask>();
             // The mask shows 0 to 100 only, while this image runs from 150 to 250. Without
             // clipping it would be hit as the later sibling of Front.
             t.ImageRect("Outside", clip, {150, 150}, {100, 100});  // covers the centre, outside the mask
         }, "Front"},
        {"a group that ignores its parent blocks again", [](EventSystemTest& t) {
             t.scene.Find("Group")->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
             // The outer group lets pointers through, but Overlay's own group cuts itself off from
             // that setting and blocks by default.
             t.scene.Find("Overlay")->AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
         }, "Overlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.Clear();
        // Destruction is deferred, so the end of the frame is run by hand; otherwise objects of
        // the last case could still be around while others with the same names are built.
        scene.EndOfFrame();
        SceneObject* low = Canvas("Low", 0);
        ImageRect("Back", low, {0, 0}, {400, 400});
        ImageRect("Front", low, {150, 150}, {100, 100});
        SceneObject* high = Canvas("High", 1);
        SceneObject* group = Rect("Group", high, {0, 0}, {400, 400});
        group->AddComponent<engine::CanvasGroup>();
        ImageRect("Overlay", group, {180, 180}, {40, 40});
        c.change(*this);
        // No frame is stepped here, so the layout is brought up to date directly before the
        // raycast reads the rectangles.
        ui->Layout();
        EXPECT_EQ(HitAt({200, 200}), c.expected);
    }
    // Uses the tree left by the last case: (5, 5) lies outside Front (150 to 250) and Overlay (180
    // to 220), so the full-size Back is hit.
    EXPECT_EQ(HitAt({5, 5}), "Back");
}

// Press, move a distance, release over the same object: a click unless a drag began.
TEST_F(EventSystemTest, ClickVersusDragThreshold) {
    struct Case {
        float moved;
        bool dragHandler;
        bool click, drag;
    };
    // The threshold is 10 units, inclusive: 9.9 still clicks and 10 drags. Without a drag handler
    // distance does not matter, as even 150 + 40 = 190 stays within the target, which spans 100 to
    // 300.
    const Case cases[] = {
        {0, false, true, false},   {5, true, true, false},   {9.9f, true, true, false},
        {10, true, false, true},   {15, true, false, true},  {15, false, true, false},  // nothing to drag: still a click
        {40, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "moved " << c.moved << (c.dragHandler ? " with" : " without") << " drag handler");
        scene.Clear();
        scene.EndOfFrame();
        // The event system outlives the objects of a case, so what it remembers of pointer 1 is
        // reset as well.
        ui->Events().Reset();
        std::vector<std::string> log;
        SceneObject* target = ImageRect("Target", Canvas("C"), {100, 100}, {200, 200});
        // Both branches fit one pointer because DragProbe derives from Probe, so the log is set
        // the same way for either.
        uitest::Probe* probe = c.dragHandler ? target->AddComponent<uitest::DragProbe>() : target->AddComponent<uitest::Probe>();
        probe->log = &log;
        Push(PointerEvent::Type::Down, {150, 150}, 1);
        Step();
        Push(PointerEvent::Type::Move, {150 + c.moved, 150}, 1);
        Step();
        Push(PointerEvent::Type::Up, {150 + c.moved, 150}, 1);
        Step();
        auto has = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) != log.end(); };
        EXPECT_EQ(has("Click Target"), c.click);
        EXPECT_EQ(has("BeginDrag Target"), c.drag);
        // A drag that began must also end, and one that never began must not report an end.
        EXPECT_EQ(has("EndDrag Target"), c.drag);
        EXPECT_TRUE(has("Up Target"));
    }
}

TEST_F(EventSystemTest, EventsArriveInOrderAtTheirHandlers) {
    std::vector<std::string> log;
    SceneObject* target = ImageRect("Target", Canvas("C"), {100, 100}, {100, 100});
    target->AddComponent<uitest::Probe>()->log = &log;
    Push(PointerEvent::Type::Down, {150, 150}, 1);
    Push(PointerEvent::Type::Up, {150, 150}, 1);
    Step();
    // Press and release queued for the same frame are both handled, in order. Exit comes last
    // because the pointer is gone once it has lifted.
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Target", "Down Target", "Up Target", "Click Target", "Exit Target"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerOfEachKind) {
    std::vector<std::string> log;
    SceneObject* canvas = Canvas("C");
    SceneObject* list = Rect("List", canvas, {0, 0}, {400, 400});
    // This probe would log a press as well as a drag, which is what makes the check for "Down
    // List" meaningful.
    list->AddComponent<uitest::DragProbe>()->log = &log;  // drags of anything inside
    SceneObject* button = ImageRect("Button", list, {100, 100}, {200, 100});
    auto* b = button->AddComponent<engine::Button>();
    int clicks = 0;
    b->OnClick.Subscribe(this, [&] { ++clicks; });
    ImageRect("Icon", button, {10, 10}, {50, 50});  // the pointer lands on this child

    // A tap on the icon clicks the button, whose ancestor never hears the press.
    Push(PointerEvent::Type::Down, {130, 130}, 1);
    Push(PointerEvent::Type::Up, {130, 130}, 1);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Down List"), 0);

    // A drag that starts on the icon goes to the list; the button is released and does not click.
    log.clear();
    Push(PointerEvent::Type::Down, {130, 130}, 1);
    Step();
    // The icon, at 110 to 160, is what the pointer hits, but the press is recorded on the button,
    // the nearest ancestor that handles it.
    EXPECT_TRUE(ui->Events().PointerData(1)->pointerPress == button);
    // Moves 50 units, well past the threshold, yet stays on the button (100 to 200 high), so the
    // press is lost to the drag and not to leaving the button.
    Push(PointerEvent::Type::Move, {130, 180}, 1);
    Step();
    EXPECT_EQ(ui->Events().PointerData(1)->pointerPress, nullptr);
    EXPECT_EQ(ui->Events().PointerData(1)->pointerDrag, list);
    // Released where the press began, over the button: the click stays cancelled although the
    // pointer came back.
    Push(PointerEvent::Type::Up, {130, 130}, 1);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "BeginDrag List"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "EndDrag List"), 1);
}

TEST_F(EventSystemTest, PressesOnTheInterfaceAreConsumed) {
    SceneObject* canvas = Canvas("C");
    ImageRect("Panel", canvas, {0, 0}, {200, 400});
    Push(PointerEvent::Type::Down, {100, 100}, 1);  // on the panel
    Push(PointerEvent::Type::Down, {300, 100}, 2);  // on the open play area
    Step();
    // The two queries count differently: IsConsumed takes 0 and 1 for the first and second event
    // pushed, IsPointerOverUI takes the pointer ids 1 and 2.
    EXPECT_TRUE(engine::Pointer::IsConsumed(0));
    EXPECT_FALSE(engine::Pointer::IsConsumed(1));
    EXPECT_TRUE(ui->IsPointerOverUI(1));
    EXPECT_FALSE(ui->IsPointerOverUI(2));
    // A press that began on the interface keeps its moves, even off the panel.
    Push(PointerEvent::Type::Move, {300, 120}, 1);
    // Both pointers are now at the same point off the panel, so only where each press began can
    // tell them apart.
    Push(PointerEvent::Type::Move, {300, 120}, 2);
    Step();
    EXPECT_TRUE(engine::Pointer::IsConsumed(0));
    EXPECT_FALSE(engine::Pointer::IsConsumed(1));
}

TEST_F(EventSystemTest, ButtonsIgnoreClicksWhileNotInteractable) {
    SceneObject* canvas = Canvas("C");
    SceneObject* group = Rect("Group", canvas, {0, 0}, {400, 400});
    auto* g = group->AddComponent<engine::CanvasGroup>();
    SceneObject* o = ImageRect("Play", group, {100, 100}, {100, 100});
    auto* b = o->AddComponent<engine::Button>();
    int clicks = 0;
    b->OnClick.Subscribe(this, [&] { ++clicks; });
    struct Case {
        bool own, group;
        int clicks;
    };
    // Clicks get through only if the button and its group are both interactable; either one alone
    // disables it.
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        clicks = 0;
        b->SetInteractable(c.own);
        g->SetInteractable(c.group);
        // The tap itself succeeds in every case: the pointer reaches the object, and it is the
        // button that ignores the click.
        ASSERT_TRUE(engine::UiTestDriver::Tap("Play"));
        // Steps enough frames for both the press and the release of a tap with no hold time.
        Step(engine::UiTestDriver::FramesFor(0));
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(b->CurrentState() == engine::Selectable::SelectionState::Disabled, !(c.own && c.group));
    }
}

TEST_F(EventSystemTest, ColourTintFollowsThePress) {
    SceneObject* o = ImageRect("Play", Canvas("C"), {100, 100}, {100, 100});
    auto* b = o->AddComponent<engine::Button>();
    engine::ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.fadeDuration = 0.1f;
    b->SetColors(colors);
    auto* image = o->GetComponent<engine::Image>();
    Step();
    EXPECT_EQ(image->Tint(), engine::Color::White());
    Push(PointerEvent::Type::Down, {150, 150}, 1);
    Step();
    Step(6);  // 0.1 s at 60 frames per second
    EXPECT_NEAR(image->Tint().r, 0.5f, 1e-4f);
    EXPECT_EQ(image->GetColor(), engine::Color::White());  // the image's own colour is untouched
    // Disabling drops the pressed tint at once, without a fade and without another Step, even
    // though the pointer is still down.
    b->SetEnabled(false);
    EXPECT_EQ(image->Tint(), engine::Color::White());
}

TEST_F(EventSystemTest, TapByNameGoesThroughThePointer) {
    SceneObject* canvas = Canvas("C");
    SceneObject* hidden = ImageRect("Hidden", canvas, {0, 0}, {50, 50});
    hidden->SetActive(false);
    SceneObject* o = ImageRect("Start", canvas, {100, 300}, {200, 60});
    int clicks = 0;
    o->AddComponent<engine::Button>()->OnClick.Subscribe(this, [&] { ++clicks; });
    // An inactive object and an unknown name are both refused with false, and neither leaves an
    // event behind: the frame below holds just one.
    EXPECT_FALSE(engine::UiTestDriver::Tap("Hidden"));
    EXPECT_FALSE(engine::UiTestDriver::Tap("Nowhere"));
    EXPECT_TRUE(engine::UiTestDriver::IsTappable("Start"));
    ASSERT_TRUE(engine::UiTestDriver::Tap("Start"));
    Step();
    EXPECT_EQ(clicks, 0);  // pressed, not yet released
    EXPECT_EQ(engine::Pointer::FrameEvents().size(), 1u);
    // A tap aims at the centre of the rectangle: 100 + 200 / 2 = 200 and 300 + 60 / 2 = 330.
    EXPECT_EQ(engine::Pointer::FrameEvents()[0].position, Vec2(200, 330));
    Step();
    EXPECT_EQ(clicks, 1);
    // The release was the last event waiting, so nothing is left to fire in a later frame.
    EXPECT_EQ(ui->ScheduledCount(), 0u);
    // Screens drop every listener of a button when they close.
    o->GetComponent<engine::Button>()->OnClick.Clear();
    // Without listeners the button can still be tapped; the count simply stays at 1.
    ASSERT_TRUE(engine::UiTestDriver::Tap("Start"));
    Step(engine::UiTestDriver::FramesFor(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DestroyingThePressedObjectForgetsIt) {
    SceneObject* o = ImageRect("Doomed", Canvas("C"), {100, 100}, {100, 100});
    o->AddComponent<engine::Button>();
    Push(PointerEvent::Type::Down, {150, 150}, 1);
    Step();
    ASSERT_EQ(ui->Events().PointerData(1)->pointerPress, o);
    scene.Destroy(*o);
    Step();
    // The pointer has not lifted, so its data still exists, but it no longer refers to the
    // destroyed object. From here on o must not be used.
    EXPECT_EQ(ui->Events().PointerData(1)->pointerPress, nullptr);
    Push(PointerEvent::Type::Up, {150, 150}, 1);
    Step();  // nothing to reach, nothing to crash on
}

}  // namespace
