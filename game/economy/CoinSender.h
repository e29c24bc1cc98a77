#pragma once
// The older coin system's reward label ("Coin Text", "Coin Icon"): flies its coins as CoinsNumber
// icons to the HUD's coin target (or its own counter) and adds them to the coin property.
#include "economy/EarnObjectUIAnimData.h"
#include "economy/RewardSender.h"
#include "economy/eCoinSenderType.h"

class CoinSender : public RewardSender {
    ENGINE_COMPONENT(CoinSender)
public:
    eCoinSenderType m_CoinSenderType = eCoinSenderType::Default;
    EarnObjectUIAnimData m_OverrideAnimData;  // used when the type is Override
    bool m_IsOverrideTarget = false;
    std::string m_CoinsTarget;  // name of the counter object to land on

    void Reflect(engine::Reflector& r) override;

    void SetCoins(int i_Amount) { StoreAmount(i_Amount); }
    bool SendCoins(Callback i_OnComplete) { return Send(std::move(i_OnComplete)); }
    const EarnObjectUIAnimData* AnimData() const;

protected:
    void BindRefs() override;
    std::string PlainLabel(int i_Value) const override { return std::to_string(i_Value); }
    RewardLedger::Account Account() const override { return {true, eCollectableType::Coin}; }
    engine::RectTransform* Target() const override;
    int IconCount(int i_Amount) const override;
    float DelayAfter(int i_Index, int i_Count) const override;
    RewardIcon* Launch(engine::RectTransform& i_From, engine::RectTransform& i_Target, int i_Value) override;
    bool PlayHaptics() const override;
    HapticTypes ReceivedHaptic() const override;
    HapticTypes CompleteHaptic() const override;
    float HapticsCooldown() const override;
};
