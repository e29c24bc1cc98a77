/*
 * Finds interface elements by name and turns taps and drags into pointer events stamped with
 * future frames. Named actions go through CenterOf, which refreshes the layout before reading a
 * position, and then through Queue to the current UiSystem. Nothing is delivered during the call,
 * so the caller has to let frames run before checking a result.
 */
#include "engine/ui/UiTestDriver.h"

#include <cassert>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
// An inactive object hides its whole subtree from the search. A matching name without a rectangle
// is passed over, but its children are still searched.
SceneObject* Search(SceneObject& o, std::string_view i_Name) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return nullptr;
    if (o.Name() == i_Name && o.GetComponent<RectTransform>()) return &o;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* f = Search(*o.GetChild(i), i_Name)) return f;
    return nullptr;
}

void Queue(PointerEvent::Type i_Type, const Vec2& i_At, int i_Id, uint64_t i_Frame) {
    UiSystem* ui = UiSystem::Current();
    assert(ui && "taps need an interface system");
    PointerEvent e;
    e.type = i_Type;
    e.pointerId = i_Id;
    e.position = i_At;
    if (ui) ui->SchedulePointer(e, i_Frame);
}
}  // namespace

SceneObject* UiTestDriver::FindActive(std::string_view i_Name, Scene* i_Scene) {
    Scene* scene = i_Scene ? i_Scene : Scene::Current();
    if (!scene) return nullptr;
    for (size_t i = 0; i < scene->RootCount(); ++i)
        if (SceneObject* f = Search(*scene->GetRoot(i), i_Name)) return f;
    return nullptr;
}

bool UiTestDriver::CenterOf(std::string_view i_Name, Vec2& o_Window) {
    SceneObject* o = FindActive(i_Name);
    if (!o) return false;
    if (UiSystem* ui = UiSystem::Current()) ui->Layout();
    // The component exists because Search only returns objects that have one.
    o_Window = o->GetComponent<RectTransform>()->WorldCenter();
    return true;
}

bool UiTestDriver::IsTappable(std::string_view i_Name) {
    Vec2 at;
    SceneObject* o = FindActive(i_Name);
    UiSystem* ui = UiSystem::Current();
    if (!o || !ui || !CenterOf(i_Name, at)) return false;
    SceneObject* hit = ui->Events().Raycast(at);
    // A hit on a descendant or an ancestor counts too, such as the button around a named label.
    return hit && (hit == o || hit->IsChildOf(*o) || o->IsChildOf(*hit));
}

void UiTestDriver::TapAt(const Vec2& i_Window, int i_PointerId) {
    const uint64_t next = Time::FrameCount() + 1;
    Queue(PointerEvent::Type::Down, i_Window, i_PointerId, next);
    Queue(PointerEvent::Type::Up, i_Window, i_PointerId, next + 1);
}

bool UiTestDriver::Tap(std::string_view i_Name, int i_PointerId) {
    Vec2 at;
    if (!CenterOf(i_Name, at)) return false;
    TapAt(at, i_PointerId);
    return true;
}

// At frame 10 with four moves from x 0 to 100: press in 11, moves to 25, 50, 75 and 100 in 12 to
// 15, release in 16. A count below 1 still makes one move.
void UiTestDriver::Drag(const Vec2& i_From, const Vec2& i_To, int i_Moves, int i_PointerId) {
    const uint64_t next = Time::FrameCount() + 1;
    const int moves = std::max(1, i_Moves);
    Queue(PointerEvent::Type::Down, i_From, i_PointerId, next);
    for (int k = 1; k <= moves; ++k)
        Queue(PointerEvent::Type::Move, glm::mix(i_From, i_To, static_cast<float>(k) / static_cast<float>(moves)),
              i_PointerId, next + static_cast<uint64_t>(k));
    Queue(PointerEvent::Type::Up, i_To, i_PointerId, next + static_cast<uint64_t>(moves) + 1);
}

bool UiTestDriver::DragBy(std::string_view i_Name, const Vec2& i_Delta, int i_Moves, int i_PointerId) {
    Vec2 at;
    if (!CenterOf(i_Name, at)) return false;
    Drag(at, at + i_Delta, i_Moves, i_PointerId);
    return true;
}

}  // namespace engine
