#pragma once
// Routes this frame's pointer events to the interface. For each event it finds the topmost
// raycast target under the pointer (canvases in sort order, then hierarchy draw order; inactive
// objects, disabled components and groups that do not block raycasts are skipped, and masks hide
// what they clip), tells the pointer layer the event was taken when a target was hit or the press
// belongs to the interface, and delivers enter/exit, down, up, click, begin-drag, drag and
// end-drag to the handlers (see EventHandlers.h). A press becomes a drag once the pointer has
// moved the drag threshold away from where it went down; a press that became a drag never clicks.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Scene;
class SceneObject;

class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The one created last and still alive.
    static EventSystem* Current();

    // Handles Pointer::FrameEvents() (objects of i_Scene only; null: any scene).
    void Process(Scene* i_Scene = nullptr);

    // Topmost raycast target at a window point, or null.
    SceneObject* Raycast(const Vec2& i_Window, Scene* i_Scene = nullptr);
    // Whether the pointer is over a raycast target, or holds a press that began on one.
    bool IsPointerOverUI(int i_PointerId = 0) const;

    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float i_Pixels) { m_DragThreshold = i_Pixels; }

    // The selected object (the last selectable pressed); selection changes raise select and
    // deselect on the objects' handlers.
    SceneObject* Selected() const { return m_Selected; }
    void SetSelected(SceneObject* i_Object);

    // State of a pointer seen so far (null if never seen).
    const PointerEventData* PointerData(int i_PointerId) const;

    // Forgets references to an object that is being freed.
    void OnObjectDestroyed(SceneObject& i_Object);
    // Drops all pointer state (no events are sent).
    void Reset();

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        bool pressOnUi = false;
    };
    PointerState& StateFor(int i_PointerId);
    void Press(PointerState& s, SceneObject* i_Hit);
    void Release(PointerState& s, SceneObject* i_Hit, bool i_AllowClick);
    void Drag(PointerState& s);
    void Hover(PointerState& s, SceneObject* i_Hit);
    bool RaycastNode(SceneObject& o, const Vec2& p, bool i_Blocks, Canvas* i_Root, SceneObject*& o_Hit);

    std::vector<PointerState> m_Pointers;
    std::vector<Canvas*> m_Roots;
    SceneObject* m_Selected = nullptr;
    float m_DragThreshold = kDefaultDragThreshold;
};

}  // namespace engine
