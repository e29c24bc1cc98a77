#pragma once
// The older coin system's counter display: "CoinText", "CoinIcon" and "CoinMoveTarget", numbers
// never shortened.
#include "economy/CollectableContainer.h"

class CoinContainer : public CollectableContainer {
    ENGINE_COMPONENT(CoinContainer)
public:
    void Awake() override;
    void SetCoins(int i_Value, bool i_Pop) { SetCollectableValue(i_Value, i_Pop); }
    engine::RectTransform* CoinMoveTarget() const { return m_MoveTarget; }

protected:
    bool HidesBigNumbers() const override { return false; }
};
