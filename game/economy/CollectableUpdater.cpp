/*
 * Keeps a counter in step with the stored balance of one collectable type while it is enabled.
 * Enabling writes the current balance and subscribes to the storage event; disabling unsubscribes.
 * A change of the matching type first updates the shown value, then the show mode decides whether
 * icons burst, and the sign of the change picks the increase or decrease settings. Icons come from
 * the pool and are started with growing delays.
 */
#include "economy/CollectableUpdater.h"

#include <algorithm>
#include <cstdlib>

#include "economy/CollectableUI.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameConfig.h"
#include "framework/PoolManager.h"
#include "services/StorageManager.h"

ENGINE_REGISTER_COMPONENT(CollectableUpdater)

void CollectableUpdater::Reflect(engine::Reflector& r) {
    CollectableContainer::Reflect(r);
    r("m_CollectableType", m_CollectableType)("m_ReceiverType", m_ReceiverType)("m_IsOverrideAnimData",
                                                                                  m_IsOverrideAnimData)(
        "m_OverrideAnimData", m_OverrideAnimData);
}

// Keeps the sign, because the caller picks the increase or decrease settings by it. With
// OnDecreaseAmount, +5 gives min(0, 5) = 0 and no burst, while -5 stays -5.
int CollectableUpdater::AmountToShow(eCollectableReceiveShowMode i_Mode, int i_EarnAmount) {
    switch (i_Mode) {
        case eCollectableReceiveShowMode::OnIncreaseAmount: return std::max(0, i_EarnAmount);
        case eCollectableReceiveShowMode::OnDecreaseAmount: return std::min(0, i_EarnAmount);
        case eCollectableReceiveShowMode::Both: return i_EarnAmount;
        case eCollectableReceiveShowMode::None: return 0;
    }
    return 0;
}

int CollectableUpdater::BurstCount(const ReceiveBurstAnimData& i_Data, int i_Amount) {
    // A cost of zero or less would break the division, so it counts as 0 and the clamp below
    // raises it to one icon.
    const int count = i_Data.ItemCost > 0 ? std::abs(i_Amount) / i_Data.ItemCost : 0;
    // With a cost of 10, a change of -25 gives 2 icons and a change of 5 gives 0, raised to 1. The
    // inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the bounds
    // cross.
    return std::clamp(count, 1, std::max(1, i_Data.MaxAmount));
}

const ReceiveAnimData* CollectableUpdater::AnimData() const {
    if (m_IsOverrideAnimData) return &m_OverrideAnimData;
    return CorvaneSDKSlim::GameConfig::Instance()->HUD.AnimationData.GetReceiveAnim(m_ReceiverType);
}

void CollectableUpdater::OnEnable() {
    SetCollectableValue(CorvaneSDKSlim::StorageManager::Instance()->GetCollectable(m_CollectableType), false);
    CorvaneSDKSlim::StorageManagerBase::OnCollectableAmountChanged.Subscribe(this, &CollectableUpdater::OnCollectableAmountChanged);
}

void CollectableUpdater::OnDisable() {
    CorvaneSDKSlim::StorageManagerBase::OnCollectableAmountChanged.Unsubscribe(this, &CollectableUpdater::OnCollectableAmountChanged);
}

void CollectableUpdater::OnCollectableAmountChanged(eCollectableType i_Type, int i_EarnAmount, int i_ResultAmount) {
    if (i_Type != m_CollectableType) return;
    const ReceiveAnimData* data = AnimData();
    SetCollectableValue(i_ResultAmount, !data || data->IsPunchIconScale);
    m_LastBurstIcons = 0;
    const int show = data ? AmountToShow(data->ShowMode, i_EarnAmount) : 0;
    // The value is already written by now, so these conditions skip only the icons. ReceiveBurst
    // uses m_MoveTarget without checking it and relies on this test.
    if (show == 0 || !m_MoveTarget || !GetSceneObject().ActiveInHierarchy()) return;
    const ReceiveBurstAnimData* burst = show > 0 ? &data->IncreaseAnimMode : &data->DecreaseAnimMode;
    ReceiveBurst(BurstCount(*burst, show), *burst);
}

void CollectableUpdater::ReceiveBurst(int i_Count, const ReceiveBurstAnimData& i_Data) {
    float delay = 0;
    for (int i = 0; i < i_Count; ++i) {
        engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::CollectableUI);
        CollectableUI* icon = o ? o->GetComponent<CollectableUI>() : nullptr;
        if (icon) {
            o->SetParent(&m_MoveTarget->GetSceneObject(), true);
            icon->Initialize(*m_MoveTarget, m_CollectableType);
            icon->Receive(i_Data, delay);
            ++m_LastBurstIcons;
        }
        // The delay accumulates, so the first icon starts at 0. The curve is sampled at i / count:
        // four icons read it at 0, 0.25, 0.5 and 0.75, never at 1. The step is added even when the
        // pool gave no icon, which leaves a gap in the stream.
        delay += i_Data.DelayBetween * i_Data.DelayCurve.Evaluate(static_cast<float>(i) / static_cast<float>(i_Count));
    }
}
