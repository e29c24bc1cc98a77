#pragma once
// Turns a horizontal scroll view into a list that comes to rest with one item centred: when a
// drag ends (or a glide has slowed below the snap speed) it eases the content over snapDuration
// of unscaled time to the item nearest the viewport's centre. Items are the active children of
// the content. It reports the centred item whenever it changes and once the list has come to
// rest on an item. A list shrunk to nothing (a closed list scaled to zero) has no positions: it
// keeps the item last centred and does not move until it is shown again.
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class ScrollRect;
class SceneObject;

class ScrollSnap : public UiBehaviour, public IBeginDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(ScrollSnap)
public:
    // After the scroll view has glided this frame.
    int ExecutionOrder() const override { return 1; }
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void LateUpdate() override;

    // Index of the item now nearest the centre (while moving too).
    Event<int> OnCenteredChanged;
    // Index of the item the list came to rest on.
    Event<int> OnSnapped;

    int ItemCount();
    SceneObject* Item(int i_Index);
    int CenteredIndex();
    SceneObject* CenteredItem() { return Item(CenteredIndex()); }
    // Eases to an item (or jumps there at once).
    void SnapTo(int i_Index, bool i_Animate = true);
    bool IsSnapping() const { return m_State == State::Snapping; }
    // Resting on an item, neither dragged, gliding nor easing.
    bool IsAtRest() const { return m_State == State::Resting; }
    int RestingIndex() const { return m_RestingIndex; }

    float SnapDuration() const { return m_SnapDuration; }
    void SetSnapDuration(float v) { m_SnapDuration = v; }
    float SnapSpeed() const { return m_SnapSpeed; }
    void SetSnapSpeed(float v) { m_SnapSpeed = v; }

    void OnBeginDrag(const PointerEventData& i_Data) override;
    void OnEndDrag(const PointerEventData& i_Data) override;

private:
    enum class State { Free, Snapping, Resting };
    static constexpr float kMinMeasurablePixels = 0.5f;
    // The viewport covers some pixels, so item positions can be told apart.
    bool IsMeasurable();
    ScrollRect* Scroll();
    // Content x that centres an item (clamped to the scroll limits).
    float TargetFor(int i_Index);
    void Settle(int i_Index);
    void ReportCentered();

    float m_SnapDuration = 0.25f;
    float m_SnapSpeed = 300;  // pixels per second below which a glide snaps
    State m_State = State::Free;
    int m_Target = -1;
    int m_RestingIndex = -1;
    int m_LastCentered = -1;
    float m_From = 0, m_To = 0, m_Elapsed = 0;
};

}  // namespace engine
