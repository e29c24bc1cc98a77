/*
 * Brings the content of the ScrollRect on the same object to rest with one item centred.
 * LateUpdate runs the state: Free waits for a drag or glide to die down and hands the nearest item
 * to SnapTo, which records the start and end x; Snapping eases between them; Settle enters Resting
 * and raises OnSnapped. A new drag or velocity leads back to Free. Indexes count active children
 * only, and distances are compared between world centres. ReportCentered raises OnCenteredChanged
 * whenever the nearest item differs from m_LastCentered.
 */
#include "engine/ui/ScrollSnap.h"

#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void ScrollSnap::Reflect(Reflector& r) { r("snapDuration", m_SnapDuration)("snapSpeed", m_SnapSpeed); }

ScrollRect* ScrollSnap::Scroll() { return GetSceneObject().GetComponent<ScrollRect>(); }

void ScrollSnap::OnEnable() {
    // A list that appears stays as it was laid out until it is moved or told where to go, so
    // showing it never reports a choice nobody made.
    m_State = State::Resting;
    // With -1 stored, the first ReportCentered that finds an item counts as a change; OnSnapped
    // still waits for Settle.
    m_RestingIndex = -1;
    m_LastCentered = -1;
}

int ScrollSnap::ItemCount() {
    ScrollRect* sr = Scroll();
    RectTransform* content = sr ? sr->Content() : nullptr;
    if (!content) return 0;
    int n = 0;
    SceneObject& o = content->GetSceneObject();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (o.GetChild(i)->ActiveSelf()) ++n;
    return n;
}

SceneObject* ScrollSnap::Item(int i_Index) {
    ScrollRect* sr = Scroll();
    RectTransform* content = sr ? sr->Content() : nullptr;
    if (!content || i_Index < 0) return nullptr;
    SceneObject& o = content->GetSceneObject();
    int n = 0;
    // The short-circuit advances n for active children only: with active, inactive, active, index
    // 1 yields the third child.
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* c = o.GetChild(i); c->ActiveSelf() && n++ == i_Index) return c;
    return nullptr;
}

bool ScrollSnap::IsMeasurable() {
    ScrollRect* sr = Scroll();
    RectTransform* view = sr ? sr->Viewport() : nullptr;
    if (!view || !sr->Content()) return false;
    const engine::Rect bounds = view->WorldBounds();
    return bounds.w > kMinMeasurablePixels && bounds.h > kMinMeasurablePixels;
}

// Gives -1 without a viewport, content or measurable item, and the last reported index while the
// view is shrunk.
int ScrollSnap::CenteredIndex() {
    ScrollRect* sr = Scroll();
    RectTransform* view = sr ? sr->Viewport() : nullptr;
    RectTransform* content = sr ? sr->Content() : nullptr;
    if (!view || !content) return -1;
    if (!IsMeasurable()) return m_LastCentered;
    // Layout runs before measuring, so the centres read below are those it assigns.
    if (LayoutGroup* lg = content->GetLayoutGroup(); lg && lg->IsActiveAndEnabled()) lg->Apply();
    const Vec2 centre = view->WorldCenter();
    int best = -1, index = 0;
    float bestDistance = 0;
    SceneObject& o = content->GetSceneObject();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject* c = o.GetChild(i);
        if (!c->ActiveSelf()) continue;
        if (RectTransform* rt = c->GetComponent<RectTransform>()) {
            const float d = std::fabs(rt->WorldCenter().x - centre.x);
            // The strict comparison keeps the lower index when two items are equally near.
            if (best < 0 || d < bestDistance) best = index, bestDistance = d;
        }
        // Active children without a RectTransform still use up an index, which keeps the numbering
        // in step with Item().
        ++index;
    }
    return best;
}

float ScrollSnap::TargetFor(int i_Index) {
    ScrollRect* sr = Scroll();
    RectTransform* view = sr ? sr->Viewport() : nullptr;
    RectTransform* content = sr ? sr->Content() : nullptr;
    SceneObject* item = Item(i_Index);
    RectTransform* rt = item ? item->GetComponent<RectTransform>() : nullptr;
    if (!view || !content || !rt) return content ? content->AnchoredPosition().x : 0;
    // The shift is measured in the viewport's units, as the content's position is.
    const Affine2D toView = view->WorldToLocal();
    // For example, with the view's centre at 0 and the item's at 120 the shift is -120, so content
    // at -40 aims for -160 before clamping.
    const float shift = toView.Apply(view->WorldCenter()).x - toView.Apply(rt->WorldCenter()).x;
    Vec2 target = content->AnchoredPosition();
    target.x += shift;
    return sr->ClampedContentPosition(target).x;
}

void ScrollSnap::SnapTo(int i_Index, bool i_Animate) {
    ScrollRect* sr = Scroll();
    RectTransform* content = sr ? sr->Content() : nullptr;
    const int count = ItemCount();
    if (!content || count == 0) return;
    if (!IsMeasurable()) {
        log::Warn("interface: list \"{}\" is shrunk to nothing; not moving it to item {}", GetSceneObject().Name(), i_Index);
        return;
    }
    if (LayoutGroup* lg = content->GetLayoutGroup(); lg && lg->IsActiveAndEnabled()) lg->Apply();
    // With 5 items, index 9 becomes 4 and -3 becomes 0.
    m_Target = std::max(0, std::min(i_Index, count - 1));
    sr->StopMovement();
    m_From = content->AnchoredPosition().x;
    m_To = TargetFor(m_Target);
    m_Elapsed = 0;
    // Less than half a unit of travel is not worth easing, but the jump still goes through Settle,
    // so OnSnapped is raised either way.
    if (!i_Animate || m_SnapDuration <= 0 || std::fabs(m_To - m_From) < 0.5f) {
        content->SetAnchoredPosition({m_To, content->AnchoredPosition().y});
        ReportCentered();
        Settle(m_Target);
        return;
    }
    m_State = State::Snapping;
}

// State and index are written before the event, so a listener reads the new values and may start
// another SnapTo without it being overwritten.
void ScrollSnap::Settle(int i_Index) {
    m_State = State::Resting;
    m_RestingIndex = i_Index;
    OnSnapped.InvokeSafe(i_Index);
}

void ScrollSnap::ReportCentered() {
    if (!IsMeasurable()) return;
    const int centred = CenteredIndex();
    if (centred != m_LastCentered) {
        m_LastCentered = centred;
        if (centred >= 0) OnCenteredChanged.InvokeSafe(centred);
    }
}

void ScrollSnap::OnBeginDrag(const PointerEventData&) { m_State = State::Free; }

void ScrollSnap::OnEndDrag(const PointerEventData&) { m_State = State::Free; }

void ScrollSnap::LateUpdate() {
    ScrollRect* sr = Scroll();
    RectTransform* content = sr ? sr->Content() : nullptr;
    // While the view is unmeasurable m_Elapsed stands still, so an interrupted ease resumes where
    // it left off.
    if (!content || !IsMeasurable()) return;
    switch (m_State) {
        case State::Snapping: {
            m_Elapsed += Time::UnscaledDeltaTime();
            const float t = math::Clamp01(m_Elapsed / m_SnapDuration);
            // Cubic ease-out, fast at first and slow at the end: t = 0.5 already covers 0.875 of
            // the way.
            const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
            sr->StopMovement();
            content->SetAnchoredPosition({math::Lerp(m_From, m_To, eased), content->AnchoredPosition().y});
            ReportCentered();
            if (t >= 1) Settle(m_Target);
            return;
        }
        case State::Free:
            // SnapTo leaves the state alone for an empty list, so the item count is checked before
            // handing over.
            if (!sr->IsDragging() && std::fabs(sr->Velocity().x) < m_SnapSpeed && ItemCount() > 0) {
                ReportCentered();
                SnapTo(CenteredIndex(), true);
                return;
            }
            break;
        case State::Resting:
            // Someone set the list moving (a velocity from code, a drag).
            if (sr->IsDragging() || sr->Velocity().x != 0) m_State = State::Free;
            break;
    }
    ReportCentered();
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ScrollSnap)
