#pragma once
// The claim group of the level-completed screens: a needle swinging over multiplier sectors, the
// amount (base x multiplier) on the claim button, and the claim through a rewarded video that
// flies the multiplied amount with the sender of the coin system in use.
//
// Life per opening: enabled (pick 0, x2, needle swinging while the button is interactable) ->
// video requested (needle paused, angle remembered) -> closed with reward (needle back to the
// remembered angle, multiplied amount flown once) or without (needle resumes or resets).
// The screen's callbacks accumulate until the group is disabled.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "services/eRewardVideoCallResult.h"
#include "ui/eButtonInteractivityChangeReason.h"

namespace engine {
class Transform;
}
class CollectableSender;
class CoinSender;

namespace CorvaneSDKSlim {
class ExtendedButton_RV;
class Rotator;

class Button_ClaimMoney_RV_1 : public engine::Component {
    ENGINE_COMPONENT(Button_ClaimMoney_RV_1)
public:
    using Action = std::function<void()>;
    using ResultCallback = std::function<void(eRewardVideoCallResult)>;
    static constexpr const char* kPlacement = "LevelCompleted_ClaimRV";

    // Needle angle boundaries in degrees, descending, and the multiplier of each sector (entry
    // k + 1 for the sector between angles k and k + 1; entry 0 is never read).
    std::vector<float> m_MultiplierAngles;
    std::vector<int> m_MultiplierValues;
    bool m_ResetEventsOnDisable = true;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // Base amount and the screen's callbacks (appended to the registered ones).
    void Set(int i_Amount, ResultCallback i_OnResult, Action i_OnSuccess, Action i_OnFailed, Action i_OnCompleted);
    void SetCoins(int i_Amount);
    void ResetEvents();

    // The sector index for a needle angle (degrees, any turn); -1 outside every sector.
    static int SectorOf(const std::vector<float>& i_Angles, float i_Angle);

    int MoneyToReceive() const { return m_MoneyToReceive; }
    int MoneyMultiplier() const { return m_MoneyMultiplier; }
    int MultipliedAmount() const { return m_MoneyToReceive * m_MoneyMultiplier; }
    CorvaneSDKSlim::ExtendedButton_RV* ClaimButton() const { return m_ClaimRV; }
    engine::Transform* Needle() const { return m_RewardArrowTransform; }
    // Recomputes the multiplier from the needle's angle.
    void UpdateMultiplier();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshShownAmount();
    void OnResult(eRewardVideoCallResult i_Result);
    void OnSuccess();
    void OnFailed();
    void OnInteractivityChanged(bool i_Interactable, ::eButtonInteractivityChangeReason i_Reason);
    void StartNeedle();
    void PauseNeedle();
    void PopCoinGroup();

    int m_MoneyToReceive = 150;
    int m_MoneyMultiplier = 2;
    int m_LastMultiplierPick = 0;
    engine::Quat m_LastPickedAngle{1, 0, 0, 0};
    bool m_IsClaimed = false;
    CorvaneSDKSlim::ExtendedButton_RV* m_ClaimRV = nullptr;
    CollectableSender* m_MultipliedCoinSender = nullptr;
    CoinSender* m_MultipliedCoinSenderLegacy = nullptr;
    engine::Transform* m_RewardArrowTransform = nullptr;
    CorvaneSDKSlim::Rotator* m_RewardArrowRotator = nullptr;
    engine::Transform* m_CoinGroupScaler = nullptr;
    engine::Tween m_CoinGroupPop;
    std::vector<ResultCallback> m_OnRewardVideoCallback;
    std::vector<Action> m_OnClaimSuccess, m_OnClaimFailed, m_OnClaimCompleted;
};

}  // namespace CorvaneSDKSlim
