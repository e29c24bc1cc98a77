#pragma once
// The older coin system's counter: follows the coin property and pops on every change.
#include "economy/CoinContainer.h"

class CoinUpdater : public CoinContainer {
    ENGINE_COMPONENT(CoinUpdater)
public:
    bool AutoPopAnimation = true;

    void Reflect(engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCoinsAmountChanged(int i_CoinsAmount) { SetCoins(i_CoinsAmount, AutoPopAnimation); }
};
