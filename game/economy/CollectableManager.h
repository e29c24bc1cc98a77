#pragma once
// Knows the default counter of every collectable type and keeps the reward ledger: flying rewards
// stay durable until they land, and start-up settles what a previous run left pending.
#include <map>
#include <string>

#include "economy/RewardLedger.h"
#include "economy/eCollectableAnimTypes.h"
#include "economy/eCollectableType.h"
#include "engine/core/Math.h"
#include "framework/Singleton.h"

class CollectableEarnMessage;
class CollectableUpdater;
class UniversalCollectableSender;

class CollectableManager : public CorvaneSDKSlim::Singleton<CollectableManager> {
    ENGINE_COMPONENT(CollectableManager)
public:
    // Search the counters below the object of this name instead of the HUD.
    bool m_IsOverrideCollectableParent = false;
    std::string m_DefaultCollectableParent;

    void Reflect(engine::Reflector& r) override;

    // The first counter of the type found below the parent (inactive ones included); null when none.
    CollectableUpdater* DefaultCollectableTarget(eCollectableType i_Type);
    // Flies the amount from the point to the type's counter through the universal sender ("Collectable
    // Sender" below the counters' parent); a world point is first projected with the main camera.
    bool SendCollectables(eCollectableType i_Type, int i_Amount, eCollectableSendAnimType i_AnimType, const engine::Vec3& i_Position,
                          bool i_IsScreenSpace);
    // A pooled "+amount" message rising from the world point; null when the pool has none.
    CollectableEarnMessage* ShowEarnMessage(eCollectableType i_Type, int i_Amount, eCollectableEarnMessageAnimType i_AnimType,
                                            const engine::Vec3& i_WorldPosition);
    // Rebuilds the default-counter table.
    void SetRefs();
    RewardLedger& Ledger() { return m_Ledger; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCollectableAmountChanged(eCollectableType i_Type, int i_EarnAmount, int i_ResultAmount);
    void OnCoinsAmountChanged(int i_CoinsAmount);

    engine::SceneObject* CountersParent();

    std::map<eCollectableType, CollectableUpdater*> m_DefaultCollectableTargetDictionary;
    UniversalCollectableSender* m_CollectableSender = nullptr;
    bool m_RefsSet = false;
    RewardLedger m_Ledger;
};
