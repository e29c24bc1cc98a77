#pragma once
// The collectable system's flying icon (pool CollectableUI): launched by a sender to a counter,
// or burst out of a counter when its balance changes (then it carries nothing).
#include "economy/ReceiveAnimData.h"
#include "economy/RewardIcon.h"
#include "economy/SendAnimData.h"
#include "economy/eCollectableType.h"

class CollectableUI : public RewardIcon {
    ENGINE_COMPONENT(CollectableUI)
public:
    // Running tweens killed; placed on the launch rectangle with its size, upright, scale 1,
    // opaque, showing the type's sprite.
    void Initialize(engine::RectTransform& i_LaunchRect, eCollectableType i_Type);
    // Flies to the target in the record's mode and lands there.
    void Send(engine::RectTransform& i_Target, eCollectableSendAnimMode i_Mode, const SendAnimData& i_Data);
    // Bursts out from where it stands after the delay (hidden until then) and fades back into the pool.
    void Receive(const ReceiveBurstAnimData& i_Data, float i_Delay = 0);

    eCollectableType CollectableType() const { return m_CollectableType; }

protected:
    ePoolType PoolType() const override { return ePoolType::CollectableUI; }

private:
    eCollectableType m_CollectableType = eCollectableType::Coin;
};
