/*
 * The fixture here lets a test build interface objects by hand, feed in pointer events and advance
 * frames one call at a time. Builders add objects to the scene, Push hands events to the engine's
 * pointer state, and Step runs the application so that the interface system can act on both.
 * Probes placed on objects write what reaches them into a log the test owns. Time and input state
 * are global to the engine, so Start resets them before each test.
 */
#pragma once
// A scene, an application and an interface system on a screen of a chosen size, with builders
// for the few elements interface tests need.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// Records the events it receives as "Kind Name".
struct Probe : engine::UiBehaviour,
               engine::IPointerEnterHandler,
               engine::IPointerExitHandler,
               engine::IPointerDownHandler,
               engine::IPointerUpHandler,
               engine::IPointerClickHandler {
    ENGINE_COMPONENT(Probe)
public:
    // Not owned, and null until a test sets it; events are then dropped. Several probes can share
    // one log, which shows the order of events across objects.
    std::vector<std::string>* log = nullptr;
    // A press on an object called Play is logged as "Down Play".
    void Note(const char* i_Kind) {
        if (log) log->push_back(std::string(i_Kind) + " " + Name());
    }
    void OnPointerEnter(const engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }
};

// Also takes drags.
struct DragProbe : Probe, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
    ENGINE_COMPONENT(DragProbe)
public:
    // Drags go through the inherited Note, so they appear in the same log, in order with the
    // presses and clicks.
    void OnBeginDrag(const engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(const engine::PointerEventData&) override { Note("EndDrag"); }
};

class UiScene : public ::testing::Test {
public:
    void SetUp() override { Start(400, 400); }
    void TearDown() override { ui.reset(); }

    // A test may call this again for another screen size: the global state is reset, while the
    // interface system already made is kept.
    void Start(int i_Width, int i_Height) {
        engine::Time::Reset();
        engine::Pointer::Reset();
        engine::Keyboard::Reset();
        engine::TextInput::Reset();
        // The size is set after the resets and before the first UiSystem is made, so the system
        // starts on the chosen screen.
        engine::Pointer::SetScreen(i_Width, i_Height, 160);
        if (!ui) ui = std::make_unique<engine::UiSystem>(app);
    }

    // No CanvasScaler is added, and the tests count on canvas units then matching screen units.
    engine::SceneObject* Canvas(const std::string& i_Name, int i_Sort = 0) {
        engine::SceneObject* o = scene.CreateObject(i_Name);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>()->SetSortingOrder(i_Sort);
        return o;
    }

    // A rectangle at a fixed place in its parent: top-left corner at i_Pos, size i_Size.
    engine::SceneObject* Rect(const std::string& i_Name, engine::SceneObject* i_Parent, engine::Vec2 i_Pos,
                              engine::Vec2 i_Size) {
        engine::SceneObject* o = scene.CreateObject(i_Name, i_Parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        // With both anchors on one corner, the size delta is the size itself and the parent's size
        // has no effect. With the pivot there too, position 100 and size 50 cover 100 to 150.
        rt->SetAnchors(engine::Vec2(0), engine::Vec2(0));
        rt->SetPivot(engine::Vec2(0));
        rt->SetAnchoredPosition(i_Pos);
        rt->SetSizeDelta(i_Size);
        return o;
    }

    engine::SceneObject* ImageRect(const std::string& i_Name, engine::SceneObject* i_Parent, engine::Vec2 i_Pos,
                                   engine::Vec2 i_Size) {
        engine::SceneObject* o = Rect(i_Name, i_Parent, i_Pos, i_Size);
        o->AddComponent<engine::Image>();
        return o;
    }

    void Step(int i_Frames = 1) { app.StepFrames(i_Frames); }

    // The event goes to engine::Pointer and not to the interface system, so a Step has to follow
    // before its effects are checked. i_Id tells pointers apart.
    void Push(engine::PointerEvent::Type i_Type, engine::Vec2 i_At, int i_Id = 0) {
        engine::PointerEvent e;
        e.type = i_Type;
        e.pointerId = i_Id;
        e.position = i_At;
        engine::Pointer::Push(e);
    }

    // The order of these members matters: the application refers to the scene and the interface
    // system to the application, so they are built in this order and destroyed in reverse.
    engine::Scene scene;
    engine::Application app{scene};
    std::unique_ptr<engine::UiSystem> ui;
};

}  // namespace uitest
