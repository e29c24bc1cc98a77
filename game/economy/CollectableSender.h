#pragma once
// A reward label of the collectable system: shows an amount and flies it to the counter of its
// type (or to an override counter) with the send settings of its key.
#include "economy/RewardSender.h"
#include "economy/SendAnimData.h"
#include "economy/eCollectableAnimTypes.h"
#include "economy/eCollectableType.h"

class CollectableUpdater;

class CollectableSender : public RewardSender {
    ENGINE_COMPONENT(CollectableSender)
public:
    eCollectableType m_CollectableType = eCollectableType::Coin;
    eCollectableSendAnimType m_AnimType = eCollectableSendAnimType::Default;
    bool m_IsOverrideTarget = false;
    std::string m_OverrideTarget;  // name of the counter object to land on
    bool m_IsOverrideAnimData = false;
    SendAnimData m_OverrideAnimData;

    void Reflect(engine::Reflector& r) override;

    // Stores the amount and writes the label.
    void Set(int i_Amount) { StoreAmount(i_Amount); }
    eCollectableType CollectableType() const { return m_CollectableType; }
    // The send settings in use; null when the configuration has none.
    const SendAnimData* AnimData() const;

protected:
    void BindRefs() override;
    std::string PlainLabel(int i_Value) const override;
    RewardLedger::Account Account() const override { return {false, m_CollectableType}; }
    engine::RectTransform* Target() const override;
    int IconCount(int i_Amount) const override;
    float DelayAfter(int i_Index, int i_Count) const override;
    RewardIcon* Launch(engine::RectTransform& i_From, engine::RectTransform& i_Target, int i_Value) override;
    bool PlayHaptics() const override;
    HapticTypes ReceivedHaptic() const override;
    HapticTypes CompleteHaptic() const override;
    float HapticsCooldown() const override;
};
