/*
 * Manages an icon's ownership and its way back to the pool. Claim ties it to a sender with a
 * value; the flight then ends in Land, which reports to that sender, or in Abort, which does not.
 */
#include "economy/RewardIcon.h"

#include "economy/RewardSender.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/PoolManager.h"

void RewardIcon::Awake() {
    m_RectTransform = GetSceneObject().GetComponent<engine::RectTransform>();
    m_Image = GetSceneObject().GetComponent<engine::Image>();
}

void RewardIcon::Claim(RewardSender* i_Owner, int i_Value) {
    m_Owner = i_Owner;
    Value = i_Value;
}

void RewardIcon::Abort() {
    m_Owner = nullptr;
    m_Sequence.Kill(false);
    ReturnToPool();
}

void RewardIcon::Land() {
    RewardSender* owner = m_Owner;
    // Cleared before the report, so the sender already sees the icon as no longer its own while
    // handling the landing.
    m_Owner = nullptr;
    if (owner) owner->OnIconLanded(*this);
    ReturnToPool();
}

void RewardIcon::ReturnToPool() {
    // With no pool left to take it, the icon is only hidden.
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) {
        GetSceneObject().SetActive(false);
        return;
    }
    CorvaneSDKSlim::PoolManager::Instance()->Queue(PoolType(), &GetSceneObject());
}
