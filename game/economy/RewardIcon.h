#pragma once
// A pooled icon that flies a share of a reward to a counter. It belongs to its sender from the
// moment it leaves the pool until it lands (or the sender aborts it): landing reports to the
// sender, which credits the share, and then the icon goes back to its pool.
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "framework/ePoolType.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class RewardSender;

class RewardIcon : public engine::Component {
public:
    int Value = 0;  // coins this icon carries

    void Awake() override;

    // Hands the icon to a sender (null for a counter's receive burst, which carries nothing).
    void Claim(RewardSender* i_Owner, int i_Value);
    // Stops the flight without landing and returns the icon to its pool.
    void Abort();
    bool IsFlying() const { return m_Sequence.IsActive(); }
    // The sender the icon still flies for (null once it landed or was recalled).
    const RewardSender* Owner() const { return m_Owner; }
    engine::RectTransform* Rect() const { return m_RectTransform; }
    engine::Image* GetImage() const { return m_Image; }

protected:
    // The end of the flight: the owner credits, then the icon returns to the pool.
    void Land();
    void ReturnToPool();
    virtual ePoolType PoolType() const = 0;

    engine::RectTransform* m_RectTransform = nullptr;
    engine::Image* m_Image = nullptr;
    RewardSender* m_Owner = nullptr;
    engine::Sequence m_Sequence;
};
