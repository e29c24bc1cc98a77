/*
 * Keeps the list of enabled canvases, sizes the root ones to the screen and works out the draw
 * order. OnEnable adds a canvas and lays it out at once; UpdateRoot then refreshes root status and
 * scale, which ScaleFactor reads from the topmost enabled canvas. CollectDrawRoots filters and
 * sorts the list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/assets/Reflector.h"
#include "engine/input/Pointer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<Canvas*>& List() {
    static std::vector<Canvas*> list;
    return list;
}

// Sibling indices from the root down; false when deeper than the buffer.
int HierarchyPath(const SceneObject& o, size_t* o_Path, int i_Max) {
    int n = 0;
    for (const SceneObject* p = &o; p; p = p->Parent()) ++n;
    if (n > i_Max) n = i_Max;
    // Filled from the back, since the walk goes from child to root while the comparison needs the
    // root's index first.
    int i = n;
    for (const SceneObject* p = &o; p && i > 0; p = p->Parent()) o_Path[--i] = p->SiblingIndex();
    return n;
}

// The first differing level decides: {0, 1, 5} comes before {0, 2} because 1 < 2.
bool HierarchyBefore(const SceneObject& a, const SceneObject& b) {
    size_t pa[64], pb[64];
    const int na = HierarchyPath(a, pa, 64), nb = HierarchyPath(b, pb, 64);
    for (int i = 0; i < na && i < nb; ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i];
    return na < nb;  // a parent draws before its children
}
}  // namespace

// Repeats the clean-up of OnDisable and OnDestroy; erasing a pointer that has already gone does
// nothing.
Canvas::~Canvas() {
    std::erase(List(), this);
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

void Canvas::Reflect(Reflector& r) {
    r("renderMode", m_RenderMode)("sortingOrder", m_SortingOrder)("overrideSorting", m_OverrideSorting)(
        "planeDistance", m_PlaneDistance);
}

void Canvas::Awake() {
    RectTransform& rt = GetRectTransform();
    // The first canvas to wake keeps the companion slot.
    if (!rt.GetCanvas()) rt.SetCompanion(this);
}

void Canvas::OnEnable() {
    // A second entry would put the canvas among the draw roots twice.
    if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
    // Rectangles read before the first frame already see the screen.
    UpdateRoot({static_cast<float>(Pointer::ScreenWidth()), static_cast<float>(Pointer::ScreenHeight())});
}

void Canvas::OnDisable() { std::erase(List(), this); }

void Canvas::OnDestroy() {
    std::erase(List(), this);
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* p = GetSceneObject().Parent(); p; p = p->Parent())
        if (const Canvas* c = p->GetComponent<Canvas>(); c && c->IsEnabled()) return false;
    return true;
}

// Doesn't stop at the first enabled ancestor: later matches overwrite earlier ones, so the topmost
// wins. Disabled canvases are passed over.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (SceneObject* p = GetSceneObject().Parent(); p; p = p->Parent())
        if (Canvas* c = p->GetComponent<Canvas>(); c && c->IsEnabled()) root = c;
    return root;
}

float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    return root == this ? m_ScaleFactor : root->m_ScaleFactor;
}

void Canvas::UpdateRoot(const Vec2& i_Screen) {
    RectTransform& rt = GetRectTransform();
    const bool root = IsRootCanvas();
    // Also called with false, so a canvas that has become nested loses its root status. Its own
    // m_ScaleFactor then goes stale, which is harmless to ScaleFactor because that reads the
    // root's.
    rt.SetRoot(root);
    if (!root) return;
    CanvasScaler* scaler = GetSceneObject().GetComponent<CanvasScaler>();
    m_ScaleFactor = scaler && scaler->IsEnabled() ? scaler->ScaleFor(i_Screen) : 1.0f;
    // A disabled scaler is still told the factor in use, which is 1.
    if (scaler) scaler->SetLastScale(m_ScaleFactor);
    rt.SetRootScreen(i_Screen, m_ScaleFactor);
}

const std::vector<Canvas*>& Canvas::Enabled() { return List(); }

void Canvas::CollectDrawRoots(std::vector<Canvas*>& o_Roots) {
    o_Roots.clear();
    for (Canvas* c : List())
        if (c->IsActiveAndEnabled() && (c->m_OverrideSorting || c->IsRootCanvas())) o_Roots.push_back(c);
    // Insertion sort: a handful of canvases, and unlike stable_sort it needs no buffer per frame.
    const auto before = [](const Canvas* a, const Canvas* b) {
        if (a->m_SortingOrder != b->m_SortingOrder) return a->m_SortingOrder < b->m_SortingOrder;
        return HierarchyBefore(a->GetSceneObject(), b->GetSceneObject());
    };
    // Orders 5, 0, 5 become 0, 5, 5, with the two fives in hierarchy order.
    for (size_t i = 1; i < o_Roots.size(); ++i)
        for (size_t j = i; j > 0 && before(o_Roots[j], o_Roots[j - 1]); --j) std::swap(o_Roots[j], o_Roots[j - 1]);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Canvas)
