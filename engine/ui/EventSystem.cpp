/*
 * Turns a frame's pointer events into calls on interface handlers, one event at a time: a raycast
 * finds the target, then the hover, press, drag or release step for that pointer runs. The steps
 * share the pointer's PointerState, so what a press stores (pressed object, drag object, click
 * eligibility) decides what later moves and the release deliver. Handlers run in the middle of
 * these steps and may change the scene, so an object is checked again just before its handlers are
 * called. The stored object pointers are raw, so a freed object has to be reported through
 * OnObjectDestroyed.
 */
#include "engine/ui/EventSystem.h"

#include <array>

#include "engine/input/Pointer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
EventSystem* s_CurrentEventSystem = nullptr;

bool Reachable(const SceneObject* o) { return o && !o->IsDestroyed() && o->ActiveInHierarchy(); }

// Calls f on every active, enabled component of o implementing T. Handlers are gathered first, so
// one that adds components or deactivates the object cannot upset the walk.
template <class T, class F>
bool ExecuteOn(SceneObject* o, F&& f) {
    if (!Reachable(o)) return false;
    // Stack storage, so dispatching allocates nothing; at most 16 handlers per object are called.
    std::array<std::pair<Component*, T*>, 16> found;
    size_t n = 0;
    for (const auto& c : o->Components())
        if (n < found.size() && c->IsActiveAndEnabled())
            if (T* t = dynamic_cast<T*>(c.get())) found[n++] = {c.get(), t};
    // The enabled state is tested again because an earlier handler in this loop may have disabled
    // a later component. The result still counts handlers found, not handlers run.
    for (size_t i = 0; i < n; ++i)
        if (found[i].first->IsActiveAndEnabled()) f(*found[i].second);
    return n > 0;
}

template <class T>
bool Handles(const SceneObject* o) {
    if (!Reachable(o)) return false;
    for (const auto& c : o->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c.get())) return true;
    return false;
}

// The nearest object from i_From upwards with a handler of kind T.
template <class T>
SceneObject* FindHandler(SceneObject* i_From) {
    for (SceneObject* o = i_From; o; o = o->Parent())
        if (Handles<T>(o)) return o;
    return nullptr;
}

RectTransform* RectOf(SceneObject& o) { return RectTransform::Of(o); }
}  // namespace

EventSystem::EventSystem() {
    m_Pointers.reserve(11);
    m_Roots.reserve(16);
    s_CurrentEventSystem = this;
}

EventSystem::~EventSystem() {
    // An older instance going away must not clear the pointer to a newer one.
    if (s_CurrentEventSystem == this) s_CurrentEventSystem = nullptr;
}

EventSystem* EventSystem::Current() { return s_CurrentEventSystem; }

// Finds the pointer's entry or adds one. The reference holds only until m_Pointers grows, so
// Process fetches it anew for each event. Entries stay until Reset, which keeps the last position
// for the next delta.
EventSystem::PointerState& EventSystem::StateFor(int i_PointerId) {
    for (PointerState& s : m_Pointers)
        if (s.data.pointerId == i_PointerId) return s;
    PointerState& s = m_Pointers.emplace_back();
    s.data.pointerId = i_PointerId;
    return s;
}

const PointerEventData* EventSystem::PointerData(int i_PointerId) const {
    for (const PointerState& s : m_Pointers)
        if (s.data.pointerId == i_PointerId) return &s.data;
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int i_PointerId) const {
    for (const PointerState& s : m_Pointers)
        if (s.data.pointerId == i_PointerId) return s.data.pointerEnter != nullptr || (s.down && s.pressOnUi);
    return false;
}

void EventSystem::Process(Scene* i_Scene) {
    const std::vector<PointerEvent>& events = Pointer::FrameEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        const PointerEvent& e = events[i];
        PointerState& s = StateFor(e.pointerId);
        PointerEventData& d = s.data;
        d.delta = e.position - d.position;
        d.position = e.position;
        // Cast per event rather than once per frame, since handlers of an earlier event may have
        // moved or hidden objects.
        SceneObject* hit = Raycast(e.position, i_Scene);
        bool taken = false;
        switch (e.type) {
            case PointerEvent::Type::Down:
                if (s.down) Release(s, hit, false);  // a press whose release never came
                Hover(s, hit);
                Press(s, hit);
                taken = hit != nullptr;
                break;
            case PointerEvent::Type::Move:
                // Touches hover only while down; the mouse hovers all the time.
                if (s.down || e.pointerId == 0) Hover(s, hit);
                if (s.down) Drag(s);
                taken = s.down && s.pressOnUi;
                break;
            case PointerEvent::Type::Up:
                // Worked out before Release, which clears pressOnUi.
                taken = s.pressOnUi || hit != nullptr;
                Release(s, hit, true);
                // A lifted touch no longer points at anything, so null sends its exit events; the
                // mouse goes on hovering over what lies under it.
                Hover(s, e.pointerId == 0 ? hit : nullptr);
                break;
        }
        if (taken) Pointer::Consume(i);
    }
}

void EventSystem::Press(PointerState& s, SceneObject* i_Hit) {
    PointerEventData& d = s.data;
    s.down = true;
    s.pressOnUi = i_Hit != nullptr;
    d.pressPosition = d.position;
    d.delta = Vec2(0);
    d.eligibleForClick = true;
    d.dragging = false;
    // Set before the potential-drag handlers run: they receive the data as writable and can switch
    // the threshold off, so that the first move starts the drag.
    d.useDragThreshold = true;
    // Pressing anything but the selection (or nothing) clears it; a selectable re-selects itself.
    if (FindHandler<ISelectHandler>(i_Hit) != m_Selected) SetSelected(nullptr);
    // The nearest object with a down handler takes the press. Without one, the nearest click
    // handler is stored instead, so that an object that only implements clicks can still match in
    // Release.
    SceneObject* press = nullptr;
    for (SceneObject* o = i_Hit; o && !press; o = o->Parent())
        if (ExecuteOn<IPointerDownHandler>(o, [&](IPointerDownHandler& h) { h.OnPointerDown(d); })) press = o;
    if (!press) press = FindHandler<IPointerClickHandler>(i_Hit);
    d.pointerPress = press;
    d.rawPointerPress = i_Hit;
    d.pointerDrag = FindHandler<IDragHandler>(i_Hit);
    if (d.pointerDrag)
        ExecuteOn<IInitializePotentialDragHandler>(d.pointerDrag,
                                                   [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerState& s) {
    PointerEventData& d = s.data;
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        const Vec2 moved = d.position - d.pressPosition;
        // Squared lengths avoid a root. With the default threshold of 10, a move of (6, 7) gives
        // 85 < 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (d.useDragThreshold && glm::dot(moved, moved) < m_DragThreshold * m_DragThreshold) return;
        d.dragging = true;
        d.eligibleForClick = false;
        ExecuteOn<IBeginDragHandler>(d.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // The drag takes the press over: the pressed object is released without a click.
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            ExecuteOn<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Cleared so that Release does not send a second up event. When the pressed object is
            // also the drag object it stays set, and its up event comes at release.
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    ExecuteOn<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& s, SceneObject* i_Hit, bool i_AllowClick) {
    PointerEventData& d = s.data;
    if (d.pointerPress) ExecuteOn<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The handler is looked up from the release target, so pressing a button's label and releasing
    // on its icon still clicks the button if neither child handles clicks. pointerPress is tested
    // again because an up handler may have led to OnObjectDestroyed, which nulls it.
    if (i_AllowClick && d.pointerPress && d.eligibleForClick && FindHandler<IPointerClickHandler>(i_Hit) == d.pointerPress)
        ExecuteOn<IPointerClickHandler>(d.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.pointerDrag && d.dragging)
        ExecuteOn<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    s.down = false;
    s.pressOnUi = false;
}

// Sends exits from the old target upwards, then enters from the new one upwards, both stopping
// below the common ancestor. Going from A/B/C to A/D, C and B get an exit, D gets an enter and A
// hears nothing.
void EventSystem::Hover(PointerState& s, SceneObject* i_Hit) {
    PointerEventData& d = s.data;
    SceneObject* old = d.pointerEnter;
    if (old == i_Hit) return;
    // The deepest object above both keeps the pointer: only the branches below it change.
    SceneObject* common = nullptr;
    for (SceneObject* a = old; a && !common; a = a->Parent())
        for (SceneObject* b = i_Hit; b; b = b->Parent())
            if (a == b) {
                common = a;
                break;
            }
    // Stored before the events go out, so handlers already see the new target in the data.
    d.pointerEnter = i_Hit;
    for (SceneObject* o = old; o && o != common; o = o->Parent())
        ExecuteOn<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (SceneObject* o = i_Hit; o && o != common; o = o->Parent())
        ExecuteOn<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::SetSelected(SceneObject* i_Object) {
    if (i_Object == m_Selected) return;
    SceneObject* old = m_Selected;
    // Changed before the handlers run. A deselect handler may itself select something else; the
    // check below then drops the select event for i_Object, which is no longer the selection.
    m_Selected = i_Object;
    ExecuteOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (m_Selected == i_Object) ExecuteOn<ISelectHandler>(i_Object, [](ISelectHandler& h) { h.OnSelect(); });
}

SceneObject* EventSystem::Raycast(const Vec2& i_Window, Scene* i_Scene) {
    Canvas::CollectDrawRoots(m_Roots);
    // Walked from the back, because the roots drawn last lie on top.
    for (size_t i = m_Roots.size(); i-- > 0;) {
        Canvas* c = m_Roots[i];
        if (i_Scene && &c->GetScene() != i_Scene) continue;
        SceneObject* hit = nullptr;
        if (RaycastNode(c->GetSceneObject(), i_Window, true, c, hit)) return hit;
    }
    return nullptr;
}

// Depth-first search in reverse draw order: later children first, then earlier ones, then the
// object's own graphic, which lies behind its children. The first hit ends the whole search.
bool EventSystem::RaycastNode(SceneObject& o, const Vec2& p, bool i_Blocks, Canvas* i_Root, SceneObject*& o_Hit) {
    if (!Reachable(&o)) return false;
    RectTransform* rt = RectOf(o);
    bool blocks = i_Blocks;
    if (rt) {
        // A nested canvas that is disabled or sorts itself is left out with its subtree; the root
        // being walked is exempt, or an overriding canvas could not be searched from its own root.
        if (Canvas* c = rt->GetCanvas(); c && c != i_Root && (!c->IsEnabled() || c->OverrideSorting())) return false;
        // A false value does not end the descent, since a group further down may ignore its
        // parents: with blocks false above, such a group with BlocksRaycasts true makes its
        // subtree hittable again.
        if (CanvasGroup* g = rt->GetCanvasGroup(); g && g->IsEnabled())
            blocks = (g->IgnoreParentGroups() || blocks) && g->BlocksRaycasts();
        if (RectMask* m = rt->GetMask(); m && m->IsEnabled() && !rt->ContainsScreenPoint(p)) return false;
    }
    for (size_t i = o.ChildCount(); i-- > 0;)
        if (SceneObject* child = o.GetChild(i); child && RaycastNode(*child, p, blocks, i_Root, o_Hit)) return true;
    if (rt && blocks)
        if (Graphic* g = rt->GetGraphic(); g && g->IsActiveAndEnabled() && g->RaycastTarget() && g->HitTest(p)) {
            o_Hit = &o;
            return true;
        }
    return false;
}

void EventSystem::OnObjectDestroyed(SceneObject& i_Object) {
    SceneObject* o = &i_Object;
    if (m_Selected == o) m_Selected = nullptr;
    for (PointerState& s : m_Pointers) {
        PointerEventData& d = s.data;
        if (d.pointerEnter == o) d.pointerEnter = nullptr;
        if (d.pointerPress == o) d.pointerPress = nullptr;
        if (d.rawPointerPress == o) d.rawPointerPress = nullptr;
        // Without a drag object, Drag returns early and Release sends no end-drag. The down and
        // pressOnUi flags stay, so the rest of the gesture still counts as the interface's.
        if (d.pointerDrag == o) d.pointerDrag = nullptr, d.dragging = false;
    }
}

void EventSystem::Reset() {
    // A pointer held down now comes back as a new, unpressed entry on its next event.
    m_Pointers.clear();
    m_Selected = nullptr;
}

}  // namespace engine
