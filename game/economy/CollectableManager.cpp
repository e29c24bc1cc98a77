/*
 * Connects the reward ledger, the on-screen counters and the flying rewards. While enabled, it
 * passes stored balance changes on to the ledger. Counters and the universal sender are looked up
 * lazily through SetRefs and then cached as raw pointers. SendCollectables uses the cached sender,
 * or credits the ledger directly when there is none, and ShowEarnMessage takes its message object
 * from the pool.
 */
#include "economy/CollectableManager.h"

#include <vector>

#include "economy/CollectableEarnMessage.h"
#include "economy/CollectableUpdater.h"
#include "economy/UniversalCollectableSender.h"
#include "engine/render/Camera.h"
#include "framework/PoolManager.h"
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

// The ledger is given the resulting balance, not the earned difference, which is why the middle
// argument is ignored.
void CollectableManager::OnCollectableAmountChanged(eCollectableType i_Type, int, int i_ResultAmount) {
    m_Ledger.OnBalanceWritten(CorvaneSDKSlim::StorageManagerBase::CollectableKey(i_Type), i_ResultAmount);
}

void CollectableManager::OnCoinsAmountChanged(int i_CoinsAmount) {
    // The coins event carries no type, so the key comes from an account whose first field is true,
    // unlike the {false, type} account credited in SendCollectables.
    m_Ledger.OnBalanceWritten(RewardLedger::BalanceKey(RewardLedger::Account{true, eCollectableType::Coin}), i_CoinsAmount);
}

engine::SceneObject* CollectableManager::CountersParent() {
    engine::SceneObject* parent = nullptr;
    if (m_IsOverrideCollectableParent && !m_DefaultCollectableParent.empty()) parent = GetScene().Find(m_DefaultCollectableParent);
    // Also reached when the override name matches no object, so a wrong name falls back to the
    // HUD.
    if (!parent && !HUDManager::IsInstanceNull()) parent = &HUDManager::Instance()->GetSceneObject();
    return parent;
}

void CollectableManager::SetRefs() {
    m_DefaultCollectableTargetDictionary.clear();
    // Set before the parent is checked, so it means that a search was made, not that it found
    // something. The callers therefore also test for an empty table or a null sender.
    m_RefsSet = true;
    engine::SceneObject* parent = CountersParent();
    if (!parent) return;
    m_CollectableSender = parent->GetComponentInChildren<UniversalCollectableSender>(true);
    std::vector<CollectableUpdater*> counters;
    parent->GetComponentsInChildren(counters, true);
    // try_emplace keeps the first counter of a type; later ones of the same type are ignored.
    for (CollectableUpdater* c : counters) m_DefaultCollectableTargetDictionary.try_emplace(c->m_CollectableType, c);
}

CollectableUpdater* CollectableManager::DefaultCollectableTarget(eCollectableType i_Type) {
    // An empty table is searched for again on each call, but once it has one entry a missing type
    // just gives null. Call SetRefs after adding or removing counters.
    if (!m_RefsSet || m_DefaultCollectableTargetDictionary.empty()) SetRefs();
    auto it = m_DefaultCollectableTargetDictionary.find(i_Type);
    return it == m_DefaultCollectableTargetDictionary.end() ? nullptr : it->second;
}

bool CollectableManager::SendCollectables(eCollectableType i_Type, int i_Amount, eCollectableSendAnimType i_AnimType,
                                          const engine::Vec3& i_Position, bool i_IsScreenSpace) {
    if (!m_RefsSet || !m_CollectableSender) SetRefs();
    engine::Vec2 screen(i_Position.x, i_Position.y);
    // Without a main camera the point's x and y are used as they are.
    if (!i_IsScreenSpace)
        if (engine::Camera* camera = engine::Camera::Main()) screen = engine::Vec2(camera->WorldToScreenPoint(i_Position));
    if (!m_CollectableSender) {
        // No sender to fly with: the amount is still credited.
        m_Ledger.Credit(RewardLedger::Account{false, i_Type}, i_Amount);
        // False here means that nothing flew, not that the amount was lost: it has just been
        // credited, so the caller must not credit it again.
        return false;
    }
    return m_CollectableSender->Send(i_Type, i_Amount, i_AnimType, screen, {});
}

CollectableEarnMessage* CollectableManager::ShowEarnMessage(eCollectableType i_Type, int i_Amount,
                                                            eCollectableEarnMessageAnimType i_AnimType,
                                                            const engine::Vec3& i_WorldPosition) {
    engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::CollectableEarnMessage);
    CollectableEarnMessage* message = o ? o->GetComponent<CollectableEarnMessage>() : nullptr;
    if (!message) return nullptr;
    // Reparented before ShowMessage, which sets the local scale and queues moves relative to the
    // parent.
    o->SetParent(&GetSceneObject(), true);
    engine::Vec2 screen(i_WorldPosition.x, i_WorldPosition.y);
    if (engine::Camera* camera = engine::Camera::Main()) screen = engine::Vec2(camera->WorldToScreenPoint(i_WorldPosition));
    message->ShowMessage(i_Type, i_Amount, i_AnimType, screen);
    return message;
}
