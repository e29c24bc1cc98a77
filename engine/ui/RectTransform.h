#pragma once
// The rectangle of an interface element, placed relative to its parent's rectangle.
//
// Interface space is window pixels: origin top-left, x right, y DOWN. Anchors and pivots follow
// it: (0, 0) is the parent's top-left corner, (1, 1) its bottom-right. A positive anchored y moves
// an element down, and a positive Z rotation turns it clockwise on screen.
//
//   anchor box    = parent rect spanned by anchorMin..anchorMax
//   size          = anchor box size + sizeDelta
//   pivot point   = anchor box point at `pivot`, + anchoredPosition (in the parent's units)
//   world         = parent world * translate(pivot point) * rotate(local Z) * scale(local x, y)
//
// The object's Transform carries the result: its local x and y are written from the layout, and
// moving the Transform directly (a tween of the local position) shifts anchoredPosition by the
// same amount. Local scale and the Z part of the local rotation are read from the Transform.
// A root canvas drives its own rectangle to cover the screen.
//
// Layout is lazy and dirty-flagged: reading a result recomputes only what changed since it was
// last computed (this rectangle, its parent chain, or the Transform).
#include <cstdint>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;
class CanvasGroup;
class RectMask;
class Canvas;
class LayoutGroup;

class RectTransform : public UiBehaviour {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal, Vertical };

    void Reflect(Reflector& r) override;

    // --- fields ---
    const Vec2& AnchorMin() const { return m_AnchorMin; }
    const Vec2& AnchorMax() const { return m_AnchorMax; }
    const Vec2& Pivot() const { return m_Pivot; }
    const Vec2& AnchoredPosition();  // current after a direct move of the Transform
    const Vec2& SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(const Vec2& v);
    void SetAnchorMax(const Vec2& v);
    void SetAnchors(const Vec2& i_Min, const Vec2& i_Max);
    void SetPivot(const Vec2& v);
    void SetAnchoredPosition(const Vec2& v);
    void SetSizeDelta(const Vec2& v);
    // Anchored x and y with the Transform's local z.
    Vec3 AnchoredPosition3D();
    void SetAnchoredPosition3D(const Vec3& v);
    // Edges relative to the anchor box: offsetMin is the top-left, offsetMax the bottom-right.
    Vec2 OffsetMin();
    Vec2 OffsetMax();
    void SetOffsetMin(const Vec2& v);
    void SetOffsetMax(const Vec2& v);
    // Gives the rectangle this size along one axis, keeping the anchors (sizeDelta absorbs it).
    void SetSizeWithCurrentAnchors(Axis i_Axis, float i_Size);

    // --- results ---
    // Own rectangle in local units, relative to the pivot (x, y is its top-left corner).
    const engine::Rect& LocalRect();
    Vec2 Size() { return {LocalRect().w, LocalRect().h}; }
    // Local units to window pixels.
    const Affine2D& LocalToWorld();
    Affine2D WorldToLocal() { return LocalToWorld().Inverse(); }
    // Corners in order top-left, top-right, bottom-right, bottom-left (the draw list's order).
    void GetLocalCorners(Vec2 o_Corners[4]);
    void GetWorldCorners(Vec2 o_Corners[4]);
    // Axis-aligned bounds of the world corners, window pixels.
    engine::Rect WorldBounds();
    Vec2 WorldCenter();
    // Window pixel -> local units (false when the rectangle is degenerate).
    bool ScreenPointToLocal(const Vec2& i_Window, Vec2& o_Local);
    bool ContainsScreenPoint(const Vec2& i_Window);

    // Bumped on every recomputation (any move), and when the local rectangle itself changes.
    uint64_t Version() { Ensure(); return m_Version; }
    uint64_t RectVersion() { Ensure(); return m_RectVersion; }

    RectTransform* ParentRect();

    // Root canvases drive their rectangle: the screen in pixels and the canvas scale factor.
    void SetRoot(bool i_Root);
    bool IsRoot() const { return m_IsRoot; }
    void SetRootScreen(const Vec2& i_ScreenPixels, float i_Scale);

    // Brings the layout up to date, parents first.
    void Ensure();
    // The same when the parent is known to be up to date already (top-down walks).
    void EnsureLocalFromParent() { EnsureLocal(m_IsRoot ? nullptr : ParentRect()); }
    // The RectTransform of an object, or null.
    static RectTransform* Of(const SceneObject& i_Object);

    // Companions on the same object, registered by themselves (one of each kind).
    Graphic* GetGraphic() const { return m_Graphic; }
    CanvasGroup* GetCanvasGroup() const { return m_Group; }
    RectMask* GetMask() const { return m_Mask; }
    Canvas* GetCanvas() const { return m_Canvas; }
    LayoutGroup* GetLayoutGroup() const { return m_Layout; }
    void SetCompanion(Graphic* i_Graphic) { m_Graphic = i_Graphic; }
    void SetCompanion(CanvasGroup* i_Group) { m_Group = i_Group; }
    void SetCompanion(RectMask* i_Mask) { m_Mask = i_Mask; }
    void SetCompanion(Canvas* i_Canvas) { m_Canvas = i_Canvas; }
    void SetCompanion(LayoutGroup* i_Layout) { m_Layout = i_Layout; }
    void ClearCompanion(const UiBehaviour* i_Companion);

private:
    void MarkDirty() { m_Dirty = true; }
    void PullTransform();  // folds direct Transform edits into the fields
    void EnsureLocal(RectTransform* i_Parent);
    void Recompute(RectTransform* i_Parent);
    Vec2 ParentSize();

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition{0, 0};
    Vec2 m_SizeDelta{100, 100};

    // Computed.
    engine::Rect m_LocalRect;
    Affine2D m_LocalToWorld;
    uint64_t m_Version = 0;
    uint64_t m_RectVersion = 0;

    // What the last computation saw.
    RectTransform* m_ParentSeen = nullptr;
    uint64_t m_ParentSerialSeen = 0;
    uint64_t m_ParentVersionSeen = 0;
    SceneObject* m_ParentObjectSeen = nullptr;
    uint64_t m_ParentEpoch = UINT64_MAX;
    Vec2 m_WrittenPosition{0};
    Quat m_SeenRotation{1, 0, 0, 0};
    Vec3 m_SeenScale{1};
    bool m_Written = false;
    bool m_Dirty = true;

    bool m_IsRoot = false;
    Vec2 m_RootScreen{0};
    float m_RootScale = 1;

    Graphic* m_Graphic = nullptr;
    CanvasGroup* m_Group = nullptr;
    RectMask* m_Mask = nullptr;
    Canvas* m_Canvas = nullptr;
    LayoutGroup* m_Layout = nullptr;
};

}  // namespace engine
