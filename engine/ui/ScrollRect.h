#pragma once
// A scroll view: dragging moves a content rectangle inside a viewport horizontally and/or
// vertically; released, the content glides on (inertia, slowed by the deceleration rate per
// second) and, when it has been pulled past an edge, springs back (elastic) or stops at the edge
// (clamped). Content moves through its anchored position; velocities are in pixels per second
// of unscaled time. The normalized position is 0..1 per axis: 0 is the left edge horizontally
// and the bottom vertically, 1 the right edge and the top. A view shrunk to nothing (scaled to
// zero while closed) has no edges to measure and holds its content still.
#include "engine/assets/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRef.h"

namespace engine {

class RectTransform;

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    void Reflect(Reflector& r) override;
    void OnDisable() override;
    void LateUpdate() override;

    // Raised with the normalized position whenever the content moved.
    Event<Vec2> OnValueChanged;

    RectTransform* Content() const;
    void SetContent(RectTransform* i_Content);
    // The clipping rectangle (default: this object).
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* i_Viewport);

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool v) { m_Horizontal = v; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool v) { m_Vertical = v; }
    MovementType Movement() const { return m_MovementType; }
    void SetMovement(MovementType v) { m_MovementType = v; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float v) { m_Elasticity = v; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool v) { m_Inertia = v; }
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float v) { m_DecelerationRate = v; }

    const Vec2& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vec2& v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = Vec2(0); }
    bool IsDragging() const { return m_Dragging; }

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(const Vec2& i_Value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

    // Moves the content (axes that do not scroll keep their value).
    void SetContentAnchoredPosition(Vec2 i_Position);
    // The nearest content position at which the content covers the viewport as far as it can.
    Vec2 ClampedContentPosition(const Vec2& i_Position);

    void OnInitializePotentialDrag(PointerEventData& io_Data) override;
    void OnBeginDrag(const PointerEventData& i_Data) override;
    void OnDrag(const PointerEventData& i_Data) override;
    void OnEndDrag(const PointerEventData& i_Data) override;

private:
    struct Bounds {
        Vec2 min{0}, max{0};
        Vec2 Size() const { return max - min; }
    };
    void UpdateBounds();
    bool IsShrunkToNothing();
    Vec2 CalculateOffset(const Vec2& i_Delta) const;
    void SetNormalizedAxis(float i_Value, int i_Axis);
    static float RubberDelta(float i_OverStretching, float i_ViewSize);

    UiRef<RectTransform> m_Content;
    UiRef<RectTransform> m_Viewport{"", true};
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;

    Bounds m_ViewBounds, m_ContentBounds;
    Vec2 m_Velocity{0};
    bool m_Dragging = false;
    Vec2 m_PointerStartLocal{0};
    Vec2 m_ContentStartPosition{0};
    Vec2 m_PrevPosition{0};
    Bounds m_PrevViewBounds, m_PrevContentBounds;
    bool m_HasPrev = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ScrollRect::MovementType, Unrestricted, Elastic, Clamped)
