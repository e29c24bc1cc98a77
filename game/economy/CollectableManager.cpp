#include "economy/CollectableManager.h"

#include <vector>

#include "economy/CollectableUpdater.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "screens/HUDManager.h"
#include "services/StorageManager.h"

ENGINE_REGISTER_COMPONENT(CollectableManager)

void CollectableManager::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r("m_IsOverrideCollectableParent", m_IsOverrideCollectableParent)("m_DefaultCollectableParent",
                                                                        m_DefaultCollectableParent);
}

void CollectableManager::OnAwakeEvent() { m_Ledger.Recover(); }

void CollectableManager::OnEnable() {
    CorvaneSDKSlim::StorageManagerBase::OnCollectableAmountChanged.Subscribe(this, &CollectableManager::OnCollectableAmountChanged);
    CorvaneSDKSlim::StorageManagerBase::OnCoinsAmountChanged.Subscribe(this, &CollectableManager::OnCoinsAmountChanged);
}

void CollectableManager::OnDisable() {
    CorvaneSDKSlim::StorageManagerBase::OnCollectableAmountChanged.Unsubscribe(this, &CollectableManager::OnCollectableAmountChanged);
    CorvaneSDKSlim::StorageManagerBase::OnCoinsAmountChanged.Unsubscribe(this, &CollectableManager::OnCoinsAmountChanged);
}

void CollectableManager::OnCollectableAmountChanged(eCollectableType i_Type, int, int i_ResultAmount) {
    m_Ledger.OnBalanceWritten(CorvaneSDKSlim::StorageManagerBase::CollectableKey(i_Type), i_ResultAmount);
}

void CollectableManager::OnCoinsAmountChanged(int i_CoinsAmount) {
    m_Ledger.OnBalanceWritten(RewardLedger::BalanceKey(RewardLedger::Account{true, eCollectableType::Coin}), i_CoinsAmount);
}

void CollectableManager::SetRefs() {
    m_DefaultCollectableTargetDictionary.clear();
    m_RefsSet = true;
    engine::SceneObject* parent = nullptr;
    if (m_IsOverrideCollectableParent && !m_DefaultCollectableParent.empty())
        parent = GetScene().Find(m_DefaultCollectableParent);
    if (!parent && !HUDManager::IsInstanceNull()) parent = &HUDManager::Instance()->GetSceneObject();
    if (!parent) return;
    std::vector<CollectableUpdater*> counters;
    parent->GetComponentsInChildren(counters, true);
    for (CollectableUpdater* c : counters) m_DefaultCollectableTargetDictionary.try_emplace(c->m_CollectableType, c);
}

CollectableUpdater* CollectableManager::DefaultCollectableTarget(eCollectableType i_Type) {
    if (!m_RefsSet || m_DefaultCollectableTargetDictionary.empty()) SetRefs();
    auto it = m_DefaultCollectableTargetDictionary.find(i_Type);
    return it == m_DefaultCollectableTargetDictionary.end() ? nullptr : it->second;
}
