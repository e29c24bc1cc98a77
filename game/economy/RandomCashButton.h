#pragma once
// The random-cash button of the skin shop: a rewarded video that pays a whole number of coins
// drawn between its minimum and maximum (both included), flown to the coin counter by the sender
// on the same object. The label child "Range Text" shows the range as "50-100$".
//
// Life: offered (follows video availability) -> video showing -> coins flying (button off) ->
// offered again once they have all landed.
#include "engine/scene/Component.h"
#include "services/eRewardVideoCallResult.h"

namespace engine {
class Text;
}
class CollectableSender;
namespace CorvaneSDKSlim {
class ExtendedButton_RV;
}

class RandomCashButton : public engine::Component {
    ENGINE_COMPONENT(RandomCashButton)
public:
    static constexpr const char* kPlacement = "ShopCashReward";

    int m_MinRewardNumber = 50;
    int m_MaxRewardNumber = 100;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // "{min}-{max}$".
    static std::string RangeText(int i_Min, int i_Max);
    // The reward drawn for the last video (0 before any).
    int LastReward() const { return m_LastReward; }
    CorvaneSDKSlim::ExtendedButton_RV* RewardButton() const { return m_RewardButton; }

protected:
    void OnEnable() override;

private:
    void OnRewarded();

    engine::Text* m_RangeText = nullptr;
    CorvaneSDKSlim::ExtendedButton_RV* m_RewardButton = nullptr;
    CollectableSender* m_CollectableSender = nullptr;
    int m_LastReward = 0;
};
