/*
 * Turns anchors, pivot, offset and size into a local rectangle and a matrix to window pixels, on
 * demand. Result getters go through Ensure, which updates the ancestors first and then compares
 * each level with what its last computation recorded; only a difference leads to Recompute. Every
 * recomputation raises m_Version, which is how children notice that a parent moved. Position flows
 * both ways: Recompute writes it to the Transform, and PullTransform folds outside moves back into
 * m_AnchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {

void RectTransform::Reflect(Reflector& r) {
    r("anchorMin", m_AnchorMin)("anchorMax", m_AnchorMax)("pivot", m_Pivot)("anchoredPosition", m_AnchoredPosition)(
        "sizeDelta", m_SizeDelta);
    if (r.IsReading()) m_Dirty = true;
}

const Vec2& RectTransform::AnchoredPosition() {
    PullTransform();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchorMin(const Vec2& v) {
    if (v != m_AnchorMin) m_AnchorMin = v, MarkDirty();
}
void RectTransform::SetAnchorMax(const Vec2& v) {
    if (v != m_AnchorMax) m_AnchorMax = v, MarkDirty();
}
void RectTransform::SetAnchors(const Vec2& i_Min, const Vec2& i_Max) {
    SetAnchorMin(i_Min);
    SetAnchorMax(i_Max);
}
void RectTransform::SetPivot(const Vec2& v) {
    if (v != m_Pivot) m_Pivot = v, MarkDirty();
}
void RectTransform::SetAnchoredPosition(const Vec2& v) {
    // A pending direct move has to be folded in first; otherwise it would be added on top of the
    // new value at the next pull.
    PullTransform();
    if (v != m_AnchoredPosition) m_AnchoredPosition = v, MarkDirty();
}
void RectTransform::SetSizeDelta(const Vec2& v) {
    if (v != m_SizeDelta) m_SizeDelta = v, MarkDirty();
}

Vec3 RectTransform::AnchoredPosition3D() {
    const Vec2& a = AnchoredPosition();
    return {a.x, a.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vec3& v) {
    SetAnchoredPosition({v.x, v.y});
    // The layout never changes z, so it goes straight to the Transform, with x and y kept as they
    // are.
    Vec3 p = GetTransform().LocalPosition();
    if (p.z != v.z) {
        p.z = v.z;
        GetTransform().SetLocalPosition(p);
    }
}

// With sizeDelta 100, pivot 0.5 and position 20, the offsets are -30 and 70.
Vec2 RectTransform::OffsetMin() { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
Vec2 RectTransform::OffsetMax() { return AnchoredPosition() + m_SizeDelta * (Vec2(1) - m_Pivot); }

// Moves one edge and keeps the opposite one. Raising offsetMin from -30 to -10 in the example
// above gives an offset of 20, sizeDelta 80 and position 30, so offsetMax is still 70.
// SetOffsetMax mirrors this with the pivot's own share.
void RectTransform::SetOffsetMin(const Vec2& v) {
    const Vec2 offset = v - OffsetMin();
    SetSizeDelta(m_SizeDelta - offset);
    SetAnchoredPosition(m_AnchoredPosition + offset * (Vec2(1) - m_Pivot));
}

void RectTransform::SetOffsetMax(const Vec2& v) {
    const Vec2 offset = v - OffsetMax();
    SetSizeDelta(m_SizeDelta + offset);
    SetAnchoredPosition(m_AnchoredPosition + offset * m_Pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis i_Axis, float i_Size) {
    const int a = i_Axis == Axis::Horizontal ? 0 : 1;
    const Vec2 parent = ParentSize();
    Vec2 sd = m_SizeDelta;
    // The anchor box already supplies part of the size: in a parent 400 wide with anchors 0 to 1,
    // a width of 300 needs a sizeDelta of -100.
    sd[a] = i_Size - parent[a] * (m_AnchorMax[a] - m_AnchorMin[a]);
    SetSizeDelta(sd);
}

Vec2 RectTransform::ParentSize() {
    if (m_IsRoot) return m_RootScreen / std::max(m_RootScale, 1e-6f);
    RectTransform* p = ParentRect();
    // Without a parent rectangle the anchor box is empty, and sizeDelta alone gives the size.
    if (!p) return Vec2(0);
    return p->Size();
}

RectTransform* RectTransform::ParentRect() {
    SceneObject* parentObject = GetSceneObject().Parent();
    if (!parentObject) return nullptr;
    // The remembered parent may have been freed, so it is dereferenced only if the epoch is
    // unchanged or IsAlive accepts its pointer and serial. Reparenting shows as a different parent
    // object and leads to the search below.
    if (parentObject == m_ParentObjectSeen && m_ParentSeen) {
        if (m_ParentEpoch != FreedEpoch()) {
            if (IsAlive(m_ParentSeen, m_ParentSerialSeen)) m_ParentEpoch = FreedEpoch();
            else m_ParentSeen = nullptr;
        }
        if (m_ParentSeen && !m_ParentSeen->IsDestroyed()) return m_ParentSeen;
    }
    return Of(*parentObject);
}

RectTransform* RectTransform::Of(const SceneObject& i_Object) {
    // By type name: much cheaper than a dynamic cast for the one check done per element per frame.
    for (const auto& c : i_Object.Components())
        if (c->TypeName() == kTypeName && !c->IsDestroyed()) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

void RectTransform::SetRoot(bool i_Root) {
    if (m_IsRoot != i_Root) m_IsRoot = i_Root, MarkDirty();
}

void RectTransform::SetRootScreen(const Vec2& i_ScreenPixels, float i_Scale) {
    // Repeating the same values causes no recomputation, so a canvas can pass them as often as it
    // likes.
    if (i_ScreenPixels != m_RootScreen || i_Scale != m_RootScale) {
        m_RootScreen = i_ScreenPixels;
        m_RootScale = i_Scale;
        MarkDirty();
    }
}

void RectTransform::PullTransform() {
    // A root sets its own position, and before the first computation there is no written position
    // to compare with.
    if (m_IsRoot || !m_Written) return;
    const Transform& t = GetTransform();
    const Vec3& lp = t.LocalPosition();
    if (lp.x != m_WrittenPosition.x || lp.y != m_WrittenPosition.y) {
        // If the layout wrote x = 100 and a tween made it 110, anchoredPosition grows by 10.
        // Recording the new position keeps the same move from being added twice.
        m_AnchoredPosition += Vec2(lp.x, lp.y) - m_WrittenPosition;
        m_WrittenPosition = Vec2(lp.x, lp.y);
        m_Dirty = true;
    }
}

void RectTransform::Ensure() {
    RectTransform* parent = m_IsRoot ? nullptr : ParentRect();
    // Recursion ends at a root or an element without a parent rectangle. Recompute reads the
    // parent's rectangle and matrix, so they must be current first.
    if (parent) parent->Ensure();
    EnsureLocal(parent);
}

void RectTransform::EnsureLocal(RectTransform* parent) {
    if (!m_IsRoot) {
        PullTransform();
        const Transform& t = GetTransform();
        // Scale and rotation belong to the Transform and have no setter here, so changes are found
        // by comparison.
        if (t.LocalRotation() != m_SeenRotation || t.LocalScale() != m_SeenScale) m_Dirty = true;
    }
    // The serial tells a new parent at a reused address from the old one; the version shows that
    // the same parent was recomputed.
    const bool parentChanged =
        parent != m_ParentSeen ||
        (parent && (parent->Serial() != m_ParentSerialSeen || parent->m_Version != m_ParentVersionSeen));
    if (!m_Dirty && !parentChanged) return;
    Recompute(parent);
}

void RectTransform::Recompute(RectTransform* i_Parent) {
    Transform& t = GetTransform();
    engine::Rect rect;
    Affine2D local;
    if (m_IsRoot) {
        // The lower bound keeps a zero scale from dividing by zero.
        const float s = std::max(m_RootScale, 1e-6f);
        const Vec2 size = m_RootScreen / s;
        // A root is centred whatever its pivot: a 1080 by 1920 screen at scale 2 gives a 540 by
        // 960 rectangle starting at (-270, -480), with its origin at pixel (540, 960).
        rect = {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
        local = Affine2D::Trs(m_RootScreen * 0.5f, 0, Vec2(s));
        t.SetLocalPosition({m_RootScreen.x * 0.5f, m_RootScreen.y * 0.5f, t.LocalPosition().z});
        t.SetLocalScale(Vec3(s));
        m_WrittenPosition = m_RootScreen * 0.5f;
    } else {
        Vec2 pMin(0), pSize(0);
        if (i_Parent) {
            const engine::Rect& pr = i_Parent->m_LocalRect;
            pMin = {pr.x, pr.y};
            pSize = {pr.w, pr.h};
        }
        // Along x, take a parent from -200 with width 400, anchors 0 and 0.5, sizeDelta 20, pivot
        // 0.5 and position 10. The anchor box is -200 to 0, the size 220, the pivot point -90 and
        // rect.x -110, so the element spans -200 to 20.
        const Vec2 aMin = pMin + m_AnchorMin * pSize;
        const Vec2 aMax = pMin + m_AnchorMax * pSize;
        const Vec2 size = (aMax - aMin) + m_SizeDelta;
        const Vec2 pos = aMin + (aMax - aMin) * m_Pivot + m_AnchoredPosition;
        rect = {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
        // The Z part of the rotation: where it sends the local x axis.
        const Vec3 xAxis = t.LocalRotation() * Vec3(1, 0, 0);
        // If the rotation turns the x axis straight out of the screen plane, it has no direction
        // there and the angle is taken as 0.
        const float angle = (std::fabs(xAxis.x) + std::fabs(xAxis.y) > 1e-6f) ? std::atan2(xAxis.y, xAxis.x) : 0.0f;
        const Vec3& s = t.LocalScale();
        local = Affine2D::Trs(pos, angle, {s.x, s.y});
        const Vec3& lp = t.LocalPosition();
        if (lp.x != pos.x || lp.y != pos.y) t.SetLocalPosition({pos.x, pos.y, lp.z});
        // Remembered so that PullTransform does not mistake the layout's own write for an outside
        // move.
        m_WrittenPosition = pos;
    }
    // A plain move leaves m_RectVersion alone, so users of the size can ignore it. The first
    // computation counts as a change even if the rectangle equals its initial value.
    if (rect.x != m_LocalRect.x || rect.y != m_LocalRect.y || rect.w != m_LocalRect.w || rect.h != m_LocalRect.h ||
        m_Version == 0) {
        m_LocalRect = rect;
        ++m_RectVersion;
    }
    m_LocalToWorld = i_Parent ? i_Parent->m_LocalToWorld * local : local;
    m_Written = true;
    m_SeenRotation = t.LocalRotation();
    m_SeenScale = t.LocalScale();
    m_ParentSeen = i_Parent;
    m_ParentSerialSeen = i_Parent ? i_Parent->Serial() : 0;
    m_ParentVersionSeen = i_Parent ? i_Parent->m_Version : 0;
    m_ParentObjectSeen = GetSceneObject().Parent();
    m_ParentEpoch = FreedEpoch();
    m_Dirty = false;
    ++m_Version;
}

const engine::Rect& RectTransform::LocalRect() {
    Ensure();
    return m_LocalRect;
}

const Affine2D& RectTransform::LocalToWorld() {
    Ensure();
    return m_LocalToWorld;
}

void RectTransform::GetLocalCorners(Vec2 o_Corners[4]) {
    const engine::Rect& r = LocalRect();
    o_Corners[0] = {r.x, r.y};
    o_Corners[1] = {r.x + r.w, r.y};
    o_Corners[2] = {r.x + r.w, r.y + r.h};
    o_Corners[3] = {r.x, r.y + r.h};
}

void RectTransform::GetWorldCorners(Vec2 o_Corners[4]) {
    GetLocalCorners(o_Corners);
    // Read directly because GetLocalCorners has just run Ensure.
    const Affine2D& m = m_LocalToWorld;
    for (int i = 0; i < 4; ++i) o_Corners[i] = m.Apply(o_Corners[i]);
}

engine::Rect RectTransform::WorldBounds() {
    // All four corners are needed because rotation can make any of them the extreme one: a square
    // of 100 turned by 45 degrees has bounds about 141 wide.
    Vec2 c[4];
    GetWorldCorners(c);
    Vec2 lo = c[0], hi = c[0];
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, c[i]);
        hi = glm::max(hi, c[i]);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::WorldCenter() {
    const engine::Rect& r = LocalRect();
    return m_LocalToWorld.Apply({r.x + 0.5f * r.w, r.y + 0.5f * r.h});
}

bool RectTransform::ScreenPointToLocal(const Vec2& i_Window, Vec2& o_Local) {
    const Affine2D& m = LocalToWorld();
    // A scale of zero on either axis flattens the rectangle and leaves no inverse; o_Local is then
    // not written.
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    o_Local = m.Inverse().Apply(i_Window);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vec2& i_Window) {
    Vec2 p;
    return ScreenPointToLocal(i_Window, p) && LocalRect().Contains(p);
}

// Empties only slots holding this very component, so calling it twice, or for one that was never
// registered, changes nothing.
void RectTransform::ClearCompanion(const UiBehaviour* i_Companion) {
    if (m_Graphic && static_cast<const UiBehaviour*>(m_Graphic) == i_Companion) m_Graphic = nullptr;
    if (m_Group && static_cast<const UiBehaviour*>(m_Group) == i_Companion) m_Group = nullptr;
    if (m_Mask && static_cast<const UiBehaviour*>(m_Mask) == i_Companion) m_Mask = nullptr;
    if (m_Canvas && static_cast<const UiBehaviour*>(m_Canvas) == i_Companion) m_Canvas = nullptr;
    if (m_Layout && static_cast<const UiBehaviour*>(m_Layout) == i_Companion) m_Layout = nullptr;
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::RectTransform)
