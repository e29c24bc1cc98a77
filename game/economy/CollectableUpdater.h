#pragma once
// A collectable counter: follows the stored balance of its type, and on every change writes the
// new balance, pops its icon and, as its show mode asks, bursts receive icons out of itself
// (one after another; a new change does not stop icons already out).
#include "economy/CollectableContainer.h"
#include "economy/ReceiveAnimData.h"
#include "economy/eCollectableType.h"

class CollectableUpdater : public CollectableContainer {
    ENGINE_COMPONENT(CollectableUpdater)
public:
    eCollectableType m_CollectableType = eCollectableType::Coin;
    eCollectableReceiveAnimType m_ReceiverType = eCollectableReceiveAnimType::Default;
    bool m_IsOverrideAnimData = false;
    ReceiveAnimData m_OverrideAnimData;

    void Reflect(engine::Reflector& r) override;

    // The signed change a counter animates under the show mode (0: none).
    static int AmountToShow(eCollectableReceiveShowMode i_Mode, int i_EarnAmount);
    // Icons of one receive burst for the amount.
    static int BurstCount(const ReceiveBurstAnimData& i_Data, int i_Amount);

    const ReceiveAnimData* AnimData() const;
    // Receive icons launched by the last change.
    int LastBurstIcons() const { return m_LastBurstIcons; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCollectableAmountChanged(eCollectableType i_Type, int i_EarnAmount, int i_ResultAmount);
    void ReceiveBurst(int i_Count, const ReceiveBurstAnimData& i_Data);

    int m_LastBurstIcons = 0;
};
