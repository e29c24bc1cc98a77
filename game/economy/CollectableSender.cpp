/*
 * Fills in the hooks of RewardSender for one collectable type: where icons land, how many fly, how
 * they are spaced and how each is launched. Send settings come from AnimData, which each hook asks
 * again rather than caching, and a missing configuration yields no icons and no delay. Icons come
 * from the CollectableUI pool.
 */
#include "economy/CollectableSender.h"

#include "economy/CollectableManager.h"
#include "economy/CollectableUI.h"
#include "economy/CollectableUpdater.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameConfig.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(CollectableSender)

namespace {
const HapticsData& CollectableSenderHaptics() { return CorvaneSDKSlim::GameConfig::Instance()->HUD.AnimationData.Haptics; }
}  // namespace

void CollectableSender::Reflect(engine::Reflector& r) {
    RewardSender::Reflect(r);
    r("m_CollectableType", m_CollectableType)("m_AnimType", m_AnimType)("m_IsOverrideTarget", m_IsOverrideTarget)(
        "m_OverrideTarget", m_OverrideTarget)("m_IsOverrideAnimData", m_IsOverrideAnimData)("m_OverrideAnimData",
                                                                                             m_OverrideAnimData);
}

void CollectableSender::BindRefs() { BindLabel("Collectable Text", "Coin Text", "Collectable Icon", "Coin Icon"); }

const SendAnimData* CollectableSender::AnimData() const {
    // The override needs no configuration entry, so this path cannot return null.
    if (m_IsOverrideAnimData) return &m_OverrideAnimData;
    return CorvaneSDKSlim::GameConfig::Instance()->HUD.AnimationData.GetSendAnim(m_AnimType);
}

std::string CollectableSender::PlainLabel(int i_Value) const { return std::to_string(i_Value) + "$ is enough"; }

engine::RectTransform* CollectableSender::Target() const {
    CollectableUpdater* counter = nullptr;
    if (m_IsOverrideTarget && !m_OverrideTarget.empty())
        if (engine::SceneObject* o = GetScene().Find(m_OverrideTarget)) counter = o->GetComponent<CollectableUpdater>();
    // Reached without an override, and also when the named object is absent or has no
    // CollectableUpdater, so the icons still head for the type's default counter.
    if (!counter) counter = CollectableManager::Instance()->DefaultCollectableTarget(m_CollectableType);
    return counter ? counter->MoveTarget() : nullptr;
}

int CollectableSender::IconCount(int i_Amount) const {
    const SendAnimData* data = AnimData();
    if (!data) return 0;
    const SendAnimBaseData& m = data->ModeData();
    // The qualifier is needed: the override above hides the base function of the same name.
    return RewardSender::IconCount(m.IsSpecificAmount, m.SendAmount, m.ItemCost, m.MaxAmount, i_Amount);
}

float CollectableSender::DelayAfter(int i_Index, int i_Count) const {
    const SendAnimData* data = AnimData();
    if (!data) return 0;
    const SendAnimBaseData& m = data->ModeData();
    // The casts avoid integer division. Index 2 of 5 reads the curve at 0.4; if that gives 0.5, a
    // DelayBetween of 0.1 becomes 0.05. i_Count must not be zero.
    return m.DelayBetween * m.DelayCurve.Evaluate(static_cast<float>(i_Index) / static_cast<float>(i_Count));
}

RewardIcon* CollectableSender::Launch(engine::RectTransform& i_From, engine::RectTransform& i_Target, int i_Value) {
    const SendAnimData* data = AnimData();
    engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::CollectableUI);
    CollectableUI* icon = o ? o->GetComponent<CollectableUI>() : nullptr;
    if (!icon || !data) {
        // An object that cannot be launched goes back to the pool, and the caller gets null.
        if (o) CorvaneSDKSlim::PoolManager::Instance()->Queue(ePoolType::CollectableUI, o);
        return nullptr;
    }
    o->SetParent(&i_Target.GetSceneObject(), true);
    // The order matters: Send may land the icon at once, so the claim comes first, and Initialize
    // kills the icon's running sequence, so it must come before Send.
    icon->Claim(this, i_Value);
    icon->Initialize(i_From, m_CollectableType);
    icon->Send(i_Target, data->AnimMode, *data);
    return icon;
}

// The haptics settings are shared by all send keys; m_AnimType and the override data do not change
// them.
bool CollectableSender::PlayHaptics() const { return CollectableSenderHaptics().IsPlayHapticsOnReceive; }
HapticTypes CollectableSender::ReceivedHaptic() const { return CollectableSenderHaptics().ReceivedHaptics; }
HapticTypes CollectableSender::CompleteHaptic() const { return CollectableSenderHaptics().CompleteHaptics; }
float CollectableSender::HapticsCooldown() const { return CollectableSenderHaptics().HapticsCooldown; }
