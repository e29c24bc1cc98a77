#pragma once
// The older coin system's flying icon: copies the launch rectangle's place, size and scale, then
// flies linearly or in a burst to the target.
#include "economy/EarnObjectUIAnimData.h"
#include "economy/RewardIcon.h"

class EarnObjectUI : public RewardIcon {
    ENGINE_COMPONENT(EarnObjectUI)
public:
    void Animate(engine::RectTransform& i_LaunchRect, engine::RectTransform& i_Target, eEarnObjectSpawnMode i_Mode,
                 const EarnObjectUIAnimData& i_Data);

protected:
    ePoolType PoolType() const override { return ePoolType::CoinUI; }
};
