/*
 * Supplies the coin-specific steps of a reward flight: which animation settings apply, where the
 * icons land, how many fly, how far apart they start and how each is launched. AnimData makes the
 * choice of settings that IconCount, DelayAfter and Launch all follow, so count, timing and motion
 * agree. Haptic settings come straight from the shared configuration, even when the animation is
 * overridden.
 */
#include "economy/CoinSender.h"

#include <algorithm>

#include "economy/CoinContainer.h"
#include "economy/EarnCoinUI.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameConfig.h"
#include "framework/PoolManager.h"
#include "screens/HUDManager.h"

ENGINE_REGISTER_COMPONENT(CoinSender)

namespace {
const EarnObjectData& CoinSenderEarnObject() { return CorvaneSDKSlim::GameConfig::Instance()->HUD.EarnObject; }
}  // namespace

void CoinSender::Reflect(engine::Reflector& r) {
    RewardSender::Reflect(r);
    r("m_CoinSenderType", m_CoinSenderType)("m_OverrideAnimData", m_OverrideAnimData)("m_IsOverrideTarget",
                                                                                       m_IsOverrideTarget)(
        "m_CoinsTarget", m_CoinsTarget);
}

void CoinSender::BindRefs() { BindLabel("Coin Text", "Coin Text", "Coin Icon", "Coin Icon"); }

// Override uses this component's own data; other types look in the configuration's table and fall
// back to its default entry. Callers still handle a null result.
const EarnObjectUIAnimData* CoinSender::AnimData() const {
    if (m_CoinSenderType == eCoinSenderType::Override) return &m_OverrideAnimData;
    const EarnObjectData& earn = CoinSenderEarnObject();
    if (const auto* d = earn.EarnObjectUIAnimData.Find(m_CoinSenderType)) return d;
    return earn.DefaultEarnObjectUIAnimData();
}

// The named counter wins only if the object exists and carries a CoinContainer; otherwise the
// HUD's coin target is used. Null means there is nowhere to land.
engine::RectTransform* CoinSender::Target() const {
    if (m_IsOverrideTarget && !m_CoinsTarget.empty())
        if (engine::SceneObject* o = GetScene().Find(m_CoinsTarget))
            if (auto* counter = o->GetComponent<CoinContainer>()) return counter->CoinMoveTarget();
    if (HUDManager::IsInstanceNull() || !HUDManager::Instance()->DefaultCoinsTarget()) return nullptr;
    return engine::RectTransform::Of(HUDManager::Instance()->DefaultCoinsTarget()->Object());
}

// The amount is ignored: the settings of the active spawn mode fix the number of icons. A negative
// setting becomes 0 and a large one stops at kMaxIcons.
int CoinSender::IconCount(int) const {
    const EarnObjectUIAnimData* data = AnimData();
    if (!data) return 0;
    const int count = data->SpawnMode == eEarnObjectSpawnMode::Burst ? data->BurstMode.CoinsNumber : data->LinearMode.CoinsNumber;
    return std::clamp(count, 0, kMaxIcons);
}

float CoinSender::DelayAfter(int i_Index, int i_Count) const {
    const EarnObjectUIAnimData* data = AnimData();
    if (!data) return 0;
    const EarnObjectBaseAnimData& m =
        data->SpawnMode == eEarnObjectSpawnMode::Burst ? static_cast<const EarnObjectBaseAnimData&>(data->BurstMode)
                                                        : static_cast<const EarnObjectBaseAnimData&>(data->LinearMode);
    // The casts keep the fraction, where integer division would give 0 for each index below the
    // count. With index 2 of 10 the curve is read at 0.2; if it gives 0.5 there and the base delay
    // is 0.1, the result is 0.05. i_Count must not be zero.
    return m.DelayBetweenCoins * m.DelayBetweenCoinsCurve.Evaluate(static_cast<float>(i_Index) / static_cast<float>(i_Count));
}

RewardIcon* CoinSender::Launch(engine::RectTransform& i_From, engine::RectTransform& i_Target, int i_Value) {
    const EarnObjectUIAnimData* data = AnimData();
    engine::SceneObject* o = CorvaneSDKSlim::PoolManager::Instance()->Dequeue(ePoolType::CoinUI);
    EarnCoinUI* icon = o ? o->GetComponent<EarnCoinUI>() : nullptr;
    if (!icon || !data) {
        // The object has already left the pool, so it is handed back before reporting failure with
        // null.
        if (o) CorvaneSDKSlim::PoolManager::Instance()->Queue(ePoolType::CoinUI, o);
        return nullptr;
    }
    o->SetParent(&i_Target.GetSceneObject(), true);
    // The icon learns its sender and its share of the coins before its flight begins.
    icon->Claim(this, i_Value);
    icon->SetCoinCost(i_Value);
    icon->Animate(i_From, i_Target, data->SpawnMode, *data);
    return icon;
}

bool CoinSender::PlayHaptics() const { return CoinSenderEarnObject().IsPlayHapticsOnReceive; }
HapticTypes CoinSender::ReceivedHaptic() const { return CoinSenderEarnObject().ReceivedHaptics; }
HapticTypes CoinSender::CompleteHaptic() const { return CoinSenderEarnObject().EarningCompleteHaptics; }
float CoinSender::HapticsCooldown() const { return CoinSenderEarnObject().HapticsCooldown; }
