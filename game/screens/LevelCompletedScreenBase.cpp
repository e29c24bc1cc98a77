/*
 * Runs the shared flow of the level-completed screens, where the player takes either the plain
 * reward or a multiplied one. Both routes end in ClaimFinished, which schedules a single Close;
 * once closing ends, AfterClose resets the game. OnEnable hands m_MoneyToReceive to both reward
 * buttons, so a subclass has to set it before this OnEnable runs.
 */
#include "screens/LevelCompletedScreenBase.h"

#include "economy/CollectableSender.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "screens/Button_ClaimMoney_RV_1.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton_FadeAnim.h"
#include "ui/MenuSettings.h"

namespace CorvaneSDKSlim {

TweenData LevelCompletedScreenBase::NoThanksTween() {
    const auto& m = MenuSettings();
    return TweenData(m.TimeToShowNoThanks, m.ShowNoThanksDuration, m.ShowNoThanksEase, 0);
}

std::string LevelCompletedScreenBase::LevelText() {
    return "LEVEL " + std::to_string(StorageManager::Instance()->CurrentLevel());
}

void LevelCompletedScreenBase::SetRefs() {
    MenuScreenBase::SetRefs();
    m_LevelNumber = ChildRefs::Require<engine::Text>(*this, LevelTextName());
    m_ClaimRV = ChildRefs::Require<Button_ClaimMoney_RV_1>(*this, "Claim RV Button");
    m_NoThanks = ChildRefs::Require<ExtendedButton_FadeAnim>(*this, "No Thanks Button");
    // The sender sits on the same child as the No Thanks button, so that object needs both
    // components.
    m_CoinSender = ChildRefs::Require<CollectableSender>(*this, "No Thanks Button");
    m_Confetti.clear();
    if (engine::SceneObject* confetti = ChildRefs::Find<engine::SceneObject>(*this, "Confetti")) m_Confetti.push_back(confetti);
}

void LevelCompletedScreenBase::OnEnable() {
    m_IsClosing = false;
    if (m_NoThanks) m_NoThanks->Setup(NoThanksTween(), [this] { OnNoThanks(); });
    if (m_ClaimRV)
        m_ClaimRV->Set(
            m_MoneyToReceive, [this](eRewardVideoCallResult r) { OnClaimResult(r); }, [this] { OnClaimSuccess(); },
            [this] { OnClaimFailed(); }, [this] { ClaimFinished(); });
    if (m_CoinSender) m_CoinSender->Set(m_MoneyToReceive);
    if (m_LevelNumber) m_LevelNumber->SetText(LevelText());
    PlayConfetti();
}

void LevelCompletedScreenBase::PlayConfetti() {
    for (engine::SceneObject* c : m_Confetti) {
        // Switching off first makes an already active object go through enabling again, so
        // OnClaimSuccess can replay the confetti.
        c->SetActive(false);
        c->SetActive(true);
    }
}

void LevelCompletedScreenBase::OnNoThanks() {
    ResetButtonsState();
    // When Send accepts, the close waits for its callback; with no sender or a refused send, the
    // screen closes from here instead of staying open.
    if (m_CoinSender && m_CoinSender->Send([this] { ClaimFinished(); })) return;
    ClaimFinished();
}

void LevelCompletedScreenBase::OnClaimResult(eRewardVideoCallResult i_Result) {
    if (i_Result == eRewardVideoCallResult::Success) SetButtonsInteractivityOff(true);
}

// Does not close the screen: the claim group's completed callback does that through ClaimFinished.
void LevelCompletedScreenBase::OnClaimSuccess() {
    ResetButtonsState();
    PlayConfetti();
}

void LevelCompletedScreenBase::ClaimFinished() {
    // Several callbacks can arrive in one opening; only the first schedules the close, and
    // OnEnable clears the flag.
    if (m_IsClosing) return;
    m_IsClosing = true;
    Invoke("Close", kCloseDelay, [this] { Close(); }, true);
}

void LevelCompletedScreenBase::OnScreenCloseEnd() {
    MenuScreenBase::OnScreenCloseEnd();
    AfterClose();
}

void LevelCompletedScreenBase::AfterClose() {
    // The check keeps Instance() from creating a new GameManager when none is alive.
    if (!GameManager::IsInstanceNull()) GameManager::Instance()->ResetGame();
}

}  // namespace CorvaneSDKSlim
