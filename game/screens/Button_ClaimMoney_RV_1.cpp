/*
 * Turns the angle of a swinging needle into a multiplier and pays the base amount times that
 * multiplier after a rewarded video. While the button is live, Update sends the angle through
 * SectorOf into m_MoneyMultiplier, and RefreshShownAmount hands the product to the sender that
 * GameConfig selects. OnResult stores the needle's rotation and OnSuccess restores it before
 * working out the final multiplier, so a successful result has to be reported before the success
 * callback. OnEnable clears the claimed flag, which then lets one payout through until the group
 * is enabled again.
 */
#include "screens/Button_ClaimMoney_RV_1.h"

#include <cmath>

#include "combat/Rotator.h"
#include "economy/CoinSender.h"
#include "economy/CollectableSender.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/GameConfig.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton_RV.h"
#include "ui/MenuSettings.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Button_ClaimMoney_RV_1)

namespace CorvaneSDKSlim {

void Button_ClaimMoney_RV_1::Reflect(engine::Reflector& r) {
    r("m_MultiplierAngles", m_MultiplierAngles)("m_MultiplierValues", m_MultiplierValues)("m_ResetEventsOnDisable",
                                                                                          m_ResetEventsOnDisable);
}

// Both senders are looked up on the claim button's own object. Either may be null, so their users
// test the pointer first.
void Button_ClaimMoney_RV_1::Awake() {
    m_ClaimRV = ChildRefs::Require<CorvaneSDKSlim::ExtendedButton_RV>(*this, "Claim Button");
    if (m_ClaimRV) {
        m_MultipliedCoinSender = m_ClaimRV->GetSceneObject().GetComponent<CollectableSender>();
        m_MultipliedCoinSenderLegacy = m_ClaimRV->GetSceneObject().GetComponent<CoinSender>();
    }
    if (engine::SceneObject* arrow = ChildRefs::RequireObject(*this, "Reward Arrow")) {
        m_RewardArrowTransform = &arrow->GetTransform();
        m_RewardArrowRotator = arrow->GetComponent<CorvaneSDKSlim::Rotator>();
    }
    if (engine::SceneObject* group = ChildRefs::RequireObject(*this, "Coin Group Reward")) m_CoinGroupScaler = &group->GetTransform();
}

// Brings the angle into -180 to 180 and returns the first sector that holds it. With angles {90,
// 30, -30, -90}, a needle at 270 becomes -90 and gives sector 2. A shared boundary belongs to the
// lower index, so 30 gives sector 0.
int Button_ClaimMoney_RV_1::SectorOf(const std::vector<float>& i_Angles, float i_Angle) {
    float a = std::fmod(i_Angle, 360.0f);
    // fmod keeps the sign of its input: -450 gives -90, which becomes 270 here and -90 again on
    // the next line.
    if (a < 0) a += 360.0f;
    if (a > 180) a -= 360;
    // Written as k + 1 < size because size() - 1 would wrap around on an empty list; fewer than
    // two angles give -1.
    for (size_t k = 0; k + 1 < i_Angles.size(); ++k)
        if (i_Angles[k + 1] <= a && a <= i_Angles[k]) return static_cast<int>(k);
    return -1;
}

// The amount replaces the old one, but callbacks add up: a second Set without ResetEvents makes
// the earlier callbacks run as well. Empty ones are dropped here because calling an empty
// std::function throws.
void Button_ClaimMoney_RV_1::Set(int i_Amount, ResultCallback i_OnResult, Action i_OnSuccess, Action i_OnFailed,
                                 Action i_OnCompleted) {
    m_MoneyToReceive = i_Amount;
    RefreshShownAmount();
    if (i_OnResult) m_OnRewardVideoCallback.push_back(std::move(i_OnResult));
    if (i_OnSuccess) m_OnClaimSuccess.push_back(std::move(i_OnSuccess));
    if (i_OnFailed) m_OnClaimFailed.push_back(std::move(i_OnFailed));
    if (i_OnCompleted) m_OnClaimCompleted.push_back(std::move(i_OnCompleted));
}

void Button_ClaimMoney_RV_1::SetCoins(int i_Amount) {
    m_MoneyToReceive = i_Amount;
    RefreshShownAmount();
}

void Button_ClaimMoney_RV_1::ResetEvents() {
    m_OnRewardVideoCallback.clear();
    m_OnClaimSuccess.clear();
    m_OnClaimFailed.clear();
    m_OnClaimCompleted.clear();
}

// There is no fallback between the two coin systems: with collectables in use and their sender
// absent, the legacy sender is not updated.
void Button_ClaimMoney_RV_1::RefreshShownAmount() {
    if (CorvaneSDKSlim::GameConfig::Instance()->HUD.IsUseCollectables) {
        if (m_MultipliedCoinSender) m_MultipliedCoinSender->Set(MultipliedAmount());
    } else if (m_MultipliedCoinSenderLegacy) {
        m_MultipliedCoinSenderLegacy->SetCoins(MultipliedAmount());
    }
}

void Button_ClaimMoney_RV_1::OnEnable() {
    // Pick 0 and x2 belong together. UpdateMultiplier skips a sector equal to the last pick, so x2
    // holds until the needle enters a sector other than 0, and entry 1 of m_MultiplierValues has
    // to be 2 to agree with it.
    m_LastMultiplierPick = 0;
    m_MoneyMultiplier = 2;
    m_IsClaimed = false;
    const auto& menus = CorvaneSDKSlim::MenuSettings();
    if (m_RewardArrowRotator) {
        m_RewardArrowRotator->Duration = menus.RV_NeedleRotationDuration;
        m_RewardArrowRotator->Ease = menus.RV_NeedleRotationEase;
    }
    if (m_ClaimRV) {
        m_ClaimRV->Setup([this](eRewardVideoCallResult r) { OnResult(r); }, [this] { OnSuccess(); }, [this] { OnFailed(); },
                         kPlacement, [this](bool i, ::eButtonInteractivityChangeReason why) {
                             OnInteractivityChanged(i, why);
                         });
        // A button that is not interactable yet leaves the needle at rest; OnInteractivityChanged
        // starts it later.
        if (m_ClaimRV->Interactable()) StartNeedle();
    }
    RefreshShownAmount();
}

void Button_ClaimMoney_RV_1::OnDisable() {
    PauseNeedle();
    if (m_RewardArrowRotator) m_RewardArrowRotator->ResetValues();
    if (m_ResetEventsOnDisable) ResetEvents();
}

// Tracking stops for a non-interactable button only if DisableVisualOnClick is set; otherwise the
// multiplier keeps following the needle.
void Button_ClaimMoney_RV_1::Update() {
    if (!m_ClaimRV || (!m_ClaimRV->Interactable() && m_ClaimRV->DisableVisualOnClick)) return;
    UpdateMultiplier();
}

// Sector k reads entry k + 1, so sector 2 needs at least four values. An angle outside the
// sectors, an unchanged sector or a missing entry leaves the multiplier as it was, which also
// keeps the pop to real changes.
void Button_ClaimMoney_RV_1::UpdateMultiplier() {
    if (!m_RewardArrowTransform) return;
    const int k = SectorOf(m_MultiplierAngles, m_RewardArrowTransform->LocalEulerAngles().z);
    if (k < 0 || k == m_LastMultiplierPick || static_cast<size_t>(k + 1) >= m_MultiplierValues.size()) return;
    m_LastMultiplierPick = k;
    m_MoneyMultiplier = m_MultiplierValues[static_cast<size_t>(k + 1)];
    RefreshShownAmount();
    PopCoinGroup();
}

void Button_ClaimMoney_RV_1::PopCoinGroup() {
    if (!m_CoinGroupScaler) return;
    // The running punch is ended first, so two punches never work on the same scale when the
    // needle crosses sectors quickly.
    m_CoinGroupPop.Kill(true);
    m_CoinGroupPop = engine::Tweens::PunchScale(*m_CoinGroupScaler, engine::Vec3(0.15f, 0.15f, 0), 0.2f, 6, 0.6f).SetUpdate(true);
}

// Restarts the swing from its reset values, unlike ContinueAnimation in OnFailed, which picks up a
// paused swing.
void Button_ClaimMoney_RV_1::StartNeedle() {
    if (!m_RewardArrowRotator) return;
    m_RewardArrowRotator->Tween.Kill(false);
    m_RewardArrowRotator->ResetValues();
    m_RewardArrowRotator->StartAnimation();
}

void Button_ClaimMoney_RV_1::PauseNeedle() {
    if (m_RewardArrowRotator) m_RewardArrowRotator->PauseAnimation();
}

void Button_ClaimMoney_RV_1::OnInteractivityChanged(bool i_Interactable, ::eButtonInteractivityChangeReason) {
    if (i_Interactable)
        StartNeedle();
    else
        PauseNeedle();
}

void Button_ClaimMoney_RV_1::OnResult(eRewardVideoCallResult i_Result) {
    if (i_Result == eRewardVideoCallResult::Success) {
        PauseNeedle();
        // Only a success updates the remembered rotation, the one OnSuccess pays by.
        if (m_RewardArrowTransform) m_LastPickedAngle = m_RewardArrowTransform->LocalRotation();
    }
    // Copies: a callback may close the screen and so clear the lists.
    for (auto c : std::vector<ResultCallback>(m_OnRewardVideoCallback)) c(i_Result);
}

void Button_ClaimMoney_RV_1::OnSuccess() {
    // A second reward callback for the same opening pays nothing more.
    if (m_IsClaimed) return;
    // Set before any callback runs, so a repeated call from inside one of them returns at the
    // check above.
    m_IsClaimed = true;
    PauseNeedle();
    // The multiplier is recomputed from the restored needle, so the payout matches the remembered
    // angle even if the needle has moved since. A base of 150 in a sector worth 3 sends 450.
    if (m_RewardArrowTransform) m_RewardArrowTransform->SetLocalRotation(m_LastPickedAngle);
    UpdateMultiplier();
    auto completed = [this] {
        for (auto c : std::vector<Action>(m_OnClaimCompleted)) c();
    };
    if (CorvaneSDKSlim::GameConfig::Instance()->HUD.IsUseCollectables ? m_MultipliedCoinSender != nullptr
                                                                       : m_MultipliedCoinSenderLegacy != nullptr) {
        RefreshShownAmount();
        if (CorvaneSDKSlim::GameConfig::Instance()->HUD.IsUseCollectables)
            m_MultipliedCoinSender->Send(completed);
        else
            m_MultipliedCoinSenderLegacy->SendCoins(completed);
    } else {
        // With no sender to report the end of the flight, the completed callbacks run at once,
        // here ahead of the success ones. LevelCompletedScreenBase relies on them to close.
        completed();
    }
    for (auto c : std::vector<Action>(m_OnClaimSuccess)) c();
}

// If the button can still be pressed, the needle goes on from where it paused. Otherwise pick,
// multiplier and needle return to their opening state, ready for StartNeedle when the button
// becomes interactable.
void Button_ClaimMoney_RV_1::OnFailed() {
    if (m_ClaimRV && m_ClaimRV->Interactable()) {
        if (m_RewardArrowRotator) m_RewardArrowRotator->ContinueAnimation();
    } else {
        m_LastMultiplierPick = 0;
        m_MoneyMultiplier = 2;
        RefreshShownAmount();
        if (m_RewardArrowRotator) {
            m_RewardArrowRotator->Tween.Kill(false);
            m_RewardArrowRotator->ResetValues();
        }
    }
    for (auto c : std::vector<Action>(m_OnClaimFailed)) c();
}

}  // namespace CorvaneSDKSlim
