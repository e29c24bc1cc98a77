/*
 * Scrolls a content rectangle inside a viewport by changing the content's anchored position. Both
 * rectangles are measured in the viewport's local units, and the correction that closes a gap at
 * an edge comes from comparing those cached bounds, so they must be refreshed after each move.
 * Drag events place the content directly. Once a frame LateUpdate derives a velocity while the
 * drag lasts, then afterwards lets the content coast or spring back, and reports changes to
 * listeners. Normalized positions are the same bounds expressed as a fraction of the hidden
 * length.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Critically damped spring towards a target (the classic game-programming smooth damp).
float SmoothDamp(float i_Current, float i_Target, float& io_Velocity, float i_SmoothTime, float i_Dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    const float smoothTime = std::max(0.0001f, i_SmoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * i_Dt;
    // Polynomial approximation of exp(-x), which stays stable for long frames because it falls
    // towards 0 and never goes negative.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = i_Current - i_Target;
    const float temp = (io_Velocity + omega * change) * i_Dt;
    io_Velocity = (io_Velocity - omega * temp) * decay;
    float out = i_Target + (change + temp) * decay;
    // Never overshoot the target.
    if ((i_Target - i_Current > 0) == (out > i_Target)) {
        out = i_Target;
        // Comes out as 0, so the spring stops at the target. i_Dt must not be zero; LateUpdate
        // calls this only when dt > 0.
        io_Velocity = (out - i_Target) / i_Dt;
    }
    return out;
}
}  // namespace

void ScrollRect::Reflect(Reflector& r) {
    r("content", m_Content.Path())("viewport", m_Viewport.Path())("horizontal", m_Horizontal)("vertical", m_Vertical)(
        "movementType", m_MovementType)("elasticity", m_Elasticity)("inertia", m_Inertia)("decelerationRate",
                                                                                          m_DecelerationRate);
}

RectTransform* ScrollRect::Content() const { return m_Content.Get(*this); }
void ScrollRect::SetContent(RectTransform* i_Content) { m_Content.Set(i_Content); }
void ScrollRect::SetViewport(RectTransform* i_Viewport) { m_Viewport.Set(i_Viewport); }

// Without a viewport reference, the object's own rectangle serves as the view.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = m_Viewport.Get(*this)) return v;
    return GetSceneObject().GetComponent<RectTransform>();
}

// Ends a drag in progress, so later drag events are ignored until a new one begins, and no old
// velocity resumes on re-enabling.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = Vec2(0);
}

// When either rectangle is missing, the previous bounds stay as they were.
void ScrollRect::UpdateBounds() {
    RectTransform* view = Viewport();
    RectTransform* content = Content();
    if (!view || !content) return;
    const engine::Rect& vr = view->LocalRect();
    m_ViewBounds = {{vr.x, vr.y}, {vr.x + vr.w, vr.y + vr.h}};
    Vec2 corners[4];
    // Going through window space takes in any scale or rotation between the two rectangles; the
    // result is the axis-aligned box around the content as the view sees it.
    content->GetWorldCorners(corners);
    const Affine2D toView = view->WorldToLocal();
    Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const Vec2& c : corners) {
        const Vec2 p = toView.Apply(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view behaves as if it filled it, anchored at its pivot.
    Vec2 size = hi - lo, centre = 0.5f * (lo + hi);
    const Vec2 excess = m_ViewBounds.Size() - size;
    const Vec2 pivot = content->Pivot();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // Moves the centre so the pivot side stays put while the size grows. With a view of
            // 0..100 and content at 20..60, the excess is 60: pivot 0 gives 20..120, pivot 1 gives
            // -40..60.
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = m_ViewBounds.Size()[a];
        }
    m_ContentBounds = {centre - 0.5f * size, centre + 0.5f * size};
}

// Returns the shift that would close the gap at an edge if the content first moved by i_Delta.
// With a view of 0..100, content at 10..210 gives -10 and content at -110..90 gives 10. Disabled
// axes give 0. UpdateBounds makes the content at least as large as the view, so both edges cannot
// gap at once.
Vec2 ScrollRect::CalculateOffset(const Vec2& i_Delta) const {
    Vec2 offset(0);
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const bool axes[2] = {m_Horizontal, m_Vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = m_ContentBounds.min[a] + i_Delta[a];
        const float hi = m_ContentBounds.max[a] + i_Delta[a];
        const float maxOffset = m_ViewBounds.max[a] - hi;
        const float minOffset = m_ViewBounds.min[a] - lo;
        if (minOffset < -0.001f) offset[a] = minOffset;
        else if (maxOffset > 0.001f) offset[a] = maxOffset;
    }
    return offset;
}

// Maps the distance past an edge to the smaller distance shown, approaching the view size but not
// reaching it. For 100 units past in a view of 200: (1 - 1 / 1.275) * 200, about 43.
float ScrollRect::RubberDelta(float i_OverStretching, float i_ViewSize) {
    if (i_ViewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(i_OverStretching) * 0.55f / i_ViewSize + 1)) * i_ViewSize * math::Sign(i_OverStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 i_Position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vec2 current = content->AnchoredPosition();
    if (!m_Horizontal) i_Position.x = current.x;
    if (!m_Vertical) i_Position.y = current.y;
    // The cached bounds only need measuring again when the content really moved.
    if (i_Position != current) {
        content->SetAnchoredPosition(i_Position);
        UpdateBounds();
    }
}

Vec2 ScrollRect::ClampedContentPosition(const Vec2& i_Position) {
    RectTransform* content = Content();
    if (!content) return i_Position;
    UpdateBounds();
    const MovementType saved = m_MovementType;
    if (m_MovementType == MovementType::Unrestricted) return i_Position;
    m_MovementType = MovementType::Clamped;
    // The bounds describe the content where it is now, so the offset is asked for the difference
    // to the wanted position.
    const Vec2 out = i_Position + CalculateOffset(i_Position - content->AnchoredPosition());
    m_MovementType = saved;
    return out;
}

// A press stops content that is still coasting, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_Velocity = Vec2(0); }

void ScrollRect::OnBeginDrag(const PointerEventData& i_Data) {
    RectTransform* view = Viewport();
    RectTransform* content = Content();
    if (!view || !content || !IsActiveAndEnabled()) return;
    UpdateBounds();
    if (!view->ScreenPointToLocal(i_Data.position, m_PointerStartLocal)) return;
    // OnDrag measures from this fixed start, so rounding and edge corrections do not accumulate
    // over the drag.
    m_ContentStartPosition = content->AnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& i_Data) {
    RectTransform* view = Viewport();
    RectTransform* content = Content();
    if (!m_Dragging || !view || !content || !IsActiveAndEnabled()) return;
    Vec2 local;
    if (!view->ScreenPointToLocal(i_Data.position, local)) return;
    UpdateBounds();
    Vec2 position = m_ContentStartPosition + (local - m_PointerStartLocal);
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // Puts the content exactly at the edge; the elastic case then lets it out again by the damped
    // distance.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        // Past an edge the content follows the finger less and less.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], m_ViewBounds.Size()[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { m_Dragging = false; }

// The viewport must exist; LateUpdate checks that first.
bool ScrollRect::IsShrunkToNothing() {
    const engine::Rect bounds = Viewport()->WorldBounds();
    return bounds.w < 0.5f || bounds.h < 0.5f;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content || !Viewport() || IsShrunkToNothing()) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vec2 offset = CalculateOffset(Vec2(0));
    // The steps inside divide by dt, so a frame without elapsed time moves nothing but still
    // checks for changes below.
    if (dt > 0) {
        if (!m_Dragging && (offset != Vec2(0) || m_Velocity != Vec2(0))) {
            const Vec2 start = content->AnchoredPosition();
            Vec2 position = start;
            for (int a = 0; a < 2; ++a) {
                if (m_MovementType == MovementType::Elastic && offset[a] != 0) {
                    float speed = m_Velocity[a];
                    position[a] = SmoothDamp(start[a], start[a] + offset[a], speed, m_Elasticity, dt);
                    // Speeds under one unit per second count as rest, otherwise the spring would
                    // creep on.
                    if (std::fabs(speed) < 1) speed = 0;
                    m_Velocity[a] = speed;
                } else if (m_Inertia) {
                    // The rate is the share of velocity kept per second, whatever the frame rate:
                    // 0.25 leaves half after 0.5 seconds.
                    m_Velocity[a] *= std::pow(m_DecelerationRate, dt);
                    if (std::fabs(m_Velocity[a]) < 1) m_Velocity[a] = 0;
                    position[a] += m_Velocity[a] * dt;
                } else {
                    m_Velocity[a] = 0;
                }
            }
            // Pulls the whole excess back in one step, also when the content was resized and had
            // no velocity.
            if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - start);
            SetContentAnchoredPosition(position);
        }
        if (m_Dragging && m_Inertia) {
            const Vec2 moved = (content->AnchoredPosition() - m_PrevPosition) / dt;
            // Smooths the drag speed for the release: a frame of 0.02 seconds takes 20% of the new
            // speed, one of 0.1 or longer takes it entirely.
            m_Velocity = glm::mix(m_Velocity, moved, std::min(1.0f, dt * 10));
        }
    }
    const Vec2 now = content->AnchoredPosition();
    const bool changed = !m_HasPrev || now != m_PrevPosition || m_ViewBounds.min != m_PrevViewBounds.min ||
                         m_ViewBounds.max != m_PrevViewBounds.max || m_ContentBounds.min != m_PrevContentBounds.min ||
                         m_ContentBounds.max != m_PrevContentBounds.max;
    // Stored before the event is raised, so a listener that moves the content is noticed as a
    // change in the next frame.
    m_PrevPosition = now;
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    // The first pass only records a starting state and raises nothing.
    if (changed && m_HasPrev) OnValueChanged.InvokeSafe(NormalizedPosition());
    m_HasPrev = true;
}

Vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vec2 out(0);
    // A view of 0..100 over content at -50..250 has travelled 50 of 200 hidden units: 0.25
    // horizontally, 0.75 vertically. Content that fits has nothing to divide by and reports 0 or
    // 1.
    const Vec2 cs = m_ContentBounds.Size(), vs = m_ViewBounds.Size();
    // Horizontal: how far the view has travelled from the content's left edge.
    if (cs.x <= vs.x + 1e-4f) out.x = m_ViewBounds.min.x > m_ContentBounds.min.x ? 1.0f : 0.0f;
    else out.x = (m_ViewBounds.min.x - m_ContentBounds.min.x) / (cs.x - vs.x);
    // Vertical: 1 with the content's top at the view's top (screen y grows downwards).
    if (cs.y <= vs.y + 1e-4f) out.y = m_ViewBounds.min.y > m_ContentBounds.min.y ? 0.0f : 1.0f;
    else out.y = 1.0f - (m_ViewBounds.min.y - m_ContentBounds.min.y) / (cs.y - vs.y);
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vec2& i_Value) {
    SetNormalizedAxis(i_Value.x, 0);
    SetNormalizedAxis(i_Value.y, 1);
}

// Inverse of NormalizedPosition for one axis. It writes the position directly, so it also works on
// an axis closed to dragging, and values outside 0..1 go past the edges.
void ScrollRect::SetNormalizedAxis(float i_Value, int i_Axis) {
    RectTransform* content = Content();
    if (!content) return;
    // A list shown this frame has not been laid out yet: its size decides where the end is.
    if (LayoutGroup* layout = content->GetLayoutGroup(); layout && layout->IsActiveAndEnabled()) layout->Apply();
    UpdateBounds();
    const float hidden = m_ContentBounds.Size()[i_Axis] - m_ViewBounds.Size()[i_Axis];
    const float travelled = i_Axis == 0 ? i_Value * hidden : (1.0f - i_Value) * hidden;
    // Where the content's near edge must lie. Vertically, 0.25 with 200 hidden units means 150
    // travelled, so the top goes 150 above the view's top.
    const float wantMin = m_ViewBounds.min[i_Axis] - travelled;
    Vec2 position = content->AnchoredPosition();
    position[i_Axis] += wantMin - m_ContentBounds.min[i_Axis];
    if (std::fabs(position[i_Axis] - content->AnchoredPosition()[i_Axis]) > 0.01f) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ScrollRect)
