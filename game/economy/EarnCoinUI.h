#pragma once
// An older-system coin icon: carries its coins to the coin counter.
#include "economy/EarnObjectUI.h"

class EarnCoinUI : public EarnObjectUI {
    ENGINE_COMPONENT(EarnCoinUI)
public:
    void SetCoinCost(int i_Coins) { Value = i_Coins; }
};
