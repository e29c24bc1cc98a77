/*
 * Finds the overlay's parts once on waking, then forwards calls to them and drives them from the
 * game's level events. A level start rolls new opponents, starts the match-making spin and fills
 * in the weapons and the player's health bar; a finish hides the duel parts, and a reset also
 * restores the starting contents. Presses on the full-screen area go to the input manager. Part
 * pointers may be null, so the forwarding methods check before use. One tween handle is shared by
 * opening and closing, so a new fade replaces the running one.
 */
#include "screens/HUDManager.h"

#include <string>

#include "aiming/InputManager.h"
#include "combat/HealthManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "screens/HowToPlay.h"
#include "screens/MatchMaking.h"
#include "screens/PopText.h"
#include "screens/ProgressBar.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"
#include "ui/ScreenFade.h"
#include "weapons/WeaponSelectionManager.h"

ENGINE_REGISTER_COMPONENT(HUDManager)

using CorvaneSDKSlim::ChildRefs;
using CorvaneSDKSlim::GameManager;

namespace {
// Searches by type, so the part's object may have any name. When nothing is found, Require is
// called with i_What as the description and its result is dropped; the caller then gets null.
template <class T>
T* RequireBelow(const engine::Component& i_Owner, const char* i_What) {
    T* found = i_Owner.GetComponentInChildren<T>(true);
    if (!found) ChildRefs::Require<T>(i_Owner, i_What);
    return found;
}
}  // namespace

void HUDManager::OnAwakeEvent() { SetRefs(); }

// Parts with a fixed object name are looked up by that name, the others by type. The canvas and
// its group are sought among the parents, without a Require call, so FadeTo has to cope with a
// null group.
void HUDManager::SetRefs() {
    m_InputButton = ChildRefs::Require<CorvaneSDKSlim::ExtendedButton>(*this, "Input");
    m_LevelText = ChildRefs::Require<engine::Text>(*this, "Level ID");
    m_ProgressBar = ChildRefs::Require<ProgressBar>(*this, "ProgressBar");
    m_Canvas = GetComponentInParent<engine::Canvas>();
    m_CanvasGroup = GetComponentInParent<engine::CanvasGroup>();
    m_WeaponSelection = RequireBelow<WeaponSelectionManager>(*this, "(the weapon bar)");
    m_HealthManager = RequireBelow<::HealthManager>(*this, "(the health bars)");
    m_PopUpText = RequireBelow<PopText>(*this, "(the turn banner)");
    m_MatchMaking = RequireBelow<::MatchMaking>(*this, "(the match-making panel)");
    m_ScreenFade = RequireBelow<CorvaneSDKSlim::ScreenFade>(*this, "(the screen fade)");
    m_Tutorial = RequireBelow<HowToPlay>(*this, "(the how-to-play hint)");
    if (m_Tutorial) m_Tutorial->TutorialText();  // binds the hidden hint now, so a missing part shows at load
    if (engine::SceneObject* target = ChildRefs::RequireObject(*this, "Coins Target")) m_DefaultCoinsTarget = &target->GetTransform();
}

void HUDManager::OnEnable() {
    // The three Setup arguments are click, press and release. The handlers fetch the input manager
    // on each event instead of storing it, so they do nothing when there is no instance at that
    // moment.
    if (m_InputButton) {
        // The play area takes presses and releases, not clicks: no click sound, no press look.
        m_InputButton->Setup(
            nullptr,
            [](const engine::PointerEventData&) {
                if (auto* input = CorvaneSDKSlim::InputManager::Instance()) input->InputDown();
            },
            [](const engine::PointerEventData&) {
                if (auto* input = CorvaneSDKSlim::InputManager::Instance()) input->InputUp();
            });
        // The area starts out not interactable on every enable, so it has to be switched on,
        // through InputButton(), before a duel can use it.
        m_InputButton->SetInteractable(false);
        // The area does the pressing; the input manager must not also read raw pointer events.
        if (auto* input = CorvaneSDKSlim::InputManager::Instance()) input->UsePointerFallback = false;
    }
    // Each subscription here needs its matching Unsubscribe in OnDisable; otherwise a disabled HUD
    // would keep receiving events, and enabling it again would register the handler twice.
    GameManager::OnLevelStarted.Subscribe(this, &HUDManager::OnLevelStarted);
    GameManager::OnGameReset.Subscribe(this, &HUDManager::OnReset);
    GameManager::OnLevelReset.Subscribe(this, &HUDManager::OnReset);
    GameManager::OnLevelCompleted.Subscribe(this, &HUDManager::OnLevelFinished);
    GameManager::OnLevelFailed.Subscribe(this, &HUDManager::OnLevelFinished);
    GameManager::OnLevelFailedNoContinue.Subscribe(this, &HUDManager::OnLevelFinished);
    // False on the first enable, which comes before Start; that first reset is left to Start. On
    // later enables Start does not run again, so the reset happens here.
    if (m_Started) OnReset();
}

void HUDManager::Start() {
    m_Started = true;
    OnReset();
}

void HUDManager::OnDisable() {
    // The button may already be destroyed when the HUD is torn down, so the pointer is checked for
    // that as well as for null.
    if (m_InputButton && !m_InputButton->IsDestroyed()) m_InputButton->ResetState();
    GameManager::OnLevelStarted.Unsubscribe(this, &HUDManager::OnLevelStarted);
    GameManager::OnGameReset.Unsubscribe(this, &HUDManager::OnReset);
    GameManager::OnLevelReset.Unsubscribe(this, &HUDManager::OnReset);
    GameManager::OnLevelCompleted.Unsubscribe(this, &HUDManager::OnLevelFinished);
    GameManager::OnLevelFailed.Unsubscribe(this, &HUDManager::OnLevelFinished);
    GameManager::OnLevelFailedNoContinue.Unsubscribe(this, &HUDManager::OnLevelFinished);
    m_Fade.Kill(false);
}

// The panels are randomized before the spin starts, so the list never moves with the previous
// level's opponents. The weapon and health bars are filled while still hidden; MatchMaking shows
// them when the duel begins.
void HUDManager::OnLevelStarted() {
    RefreshLevelText();
    if (m_MatchMaking) m_MatchMaking->RandomizeMatchMakingItems();
    StartMatchMaking();
    SetUnlockedWeapons();
    SetPlayerHealthProp();
}

// Unlike OnLevelFinished, this also hides the hint, resets the health bars and reads the level
// number again, because the next thing shown may be a different level.
void HUDManager::OnReset() {
    SetTutorialVisibility(false);
    WeaponSelectionVisibility(false);
    HealthVisibility(false);
    ResetHealthBar();
    CloseMatchMaking();
    PopTextVisibility(false);
    RefreshLevelText();
}

void HUDManager::OnLevelFinished() {
    WeaponSelectionVisibility(false);
    HealthVisibility(false);
    CloseMatchMaking();
    PopTextVisibility(false);
}

// With the stored level at 3 the text becomes "LEVEL 3". Without a storage manager the text keeps
// its present content.
void HUDManager::RefreshLevelText() {
    if (!m_LevelText || CorvaneSDKSlim::StorageManager::IsInstanceNull()) return;
    m_LevelText->SetText(kLevelTextPrefix + std::to_string(CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel()));
}

void HUDManager::WeaponSelectionVisibility(bool i_Visible) {
    if (m_WeaponSelection) m_WeaponSelection->WeaponManagerVisibility(i_Visible);
}

void HUDManager::HealthVisibility(bool i_Visible) {
    if (m_HealthManager) m_HealthManager->HealthBarVisibility(i_Visible);
}

void HUDManager::SetTutorialVisibility(bool i_Visible) {
    if (m_Tutorial) m_Tutorial->TutorialVisibility(i_Visible);
}

void HUDManager::ChangeTutorialText(std::string_view i_Text) {
    if (m_Tutorial) m_Tutorial->ChangeText(i_Text);
}

void HUDManager::ChangeTutorial(int i_StateHash) {
    if (m_Tutorial) m_Tutorial->ChangeTutorial(i_StateHash);
}

// Showing only enables the text. Hiding goes through ResetPopText, which also stops a running
// animation and restores scale and rotation, so the next show does not start from a half-finished
// pose.
void HUDManager::PopTextVisibility(bool i_Visible) {
    if (!m_PopUpText) return;
    if (i_Visible)
        m_PopUpText->PopTextVisibility(true);
    else
        m_PopUpText->ResetPopText();
}

void HUDManager::ChangePopText(std::string_view i_Text) {
    if (m_PopUpText) m_PopUpText->ChangeText(i_Text);
}

void HUDManager::PlayPopText() {
    if (m_PopUpText) m_PopUpText->PlayAnimation();
}

// Switches the whole text object, not just its drawing; RefreshLevelText changes only the content,
// so a hidden level text stays hidden through a reset.
void HUDManager::SetLevelTextVisibility(bool i_Visible) {
    if (m_LevelText) m_LevelText->GetSceneObject().SetActive(i_Visible);
}

void HUDManager::OpenProgressBar() {
    if (m_ProgressBar) m_ProgressBar->Open();
}

void HUDManager::CloseProgressBar() {
    if (m_ProgressBar) m_ProgressBar->Close();
}

void HUDManager::SetProgressBarProgress(float i_Progress) {
    if (m_ProgressBar) m_ProgressBar->SetProgress(i_Progress);
}

void HUDManager::ResetHealthBar() {
    if (m_HealthManager) m_HealthManager->ResetHeathBars();
}

void HUDManager::SetPlayerHealth(float i_Health) {
    if (m_HealthManager) m_HealthManager->SetPlayerHealth(i_Health);
}

void HUDManager::SetEnemyHealth(float i_Health) {
    if (m_HealthManager) m_HealthManager->SetEnemyHealth(i_Health);
}

// The sprites arrive as shared pointers by value and are moved on, so this call keeps no share in
// them.
void HUDManager::ChangeAIHealthProperties(SpritePtr i_Icon, const std::string& i_Name, SpritePtr i_Flag) {
    if (m_HealthManager) m_HealthManager->ChangeAIHealthBarProp(std::move(i_Icon), i_Name, std::move(i_Flag));
}

void HUDManager::SetPlayerHealthProp() {
    if (m_HealthManager) m_HealthManager->ChanePlayerHealthProp();
}

void HUDManager::SetUnlockedWeapons() {
    if (m_WeaponSelection) m_WeaponSelection->InitializeWeapon();
}

void HUDManager::StartMatchMaking() {
    if (m_MatchMaking) m_MatchMaking->StartMatchMaking();
}

void HUDManager::CloseMatchMaking() {
    if (m_MatchMaking) m_MatchMaking->CloseMatchMaking();
}

// Without a configuration the fade takes 0.25 seconds. Open(false) passes a duration of 0, which
// FadeTo treats as an immediate change to alpha 1.
void HUDManager::Open(bool i_Animate) {
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    FadeTo(1, i_Animate ? (config ? config->Menus.ScreenFadeInDuration : 0.25f) : 0);
}

// The counterpart of Open: it fades to alpha 0, in 0.15 seconds when there is no configuration.
// Only the alpha changes; the object stays active and subscribed.
void HUDManager::Close(bool i_Animate) {
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    FadeTo(0, i_Animate ? (config ? config->Menus.ScreenFadeOutDuration : 0.15f) : 0);
}

void HUDManager::FadeTo(float i_Alpha, float i_Duration) {
    // Killed before either branch, since an older fade left running would overwrite an alpha set
    // immediately or compete with the new tween.
    m_Fade.Kill(false);
    if (!m_CanvasGroup) return;
    if (i_Duration <= 0) {
        m_CanvasGroup->SetAlpha(i_Alpha);
        return;
    }
    // The lambdas copy this raw pointer and do not own the group. The link to the scene object and
    // the kill in OnDisable tie the tween to the HUD's lifetime.
    engine::CanvasGroup* group = m_CanvasGroup;
    m_Fade = engine::Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, i_Alpha,
                                i_Duration)
                 .SetUpdate(true)
                 .SetLink(GetSceneObject());
}

engine::Image* HUDManager::GetFadeImage() const { return m_ScreenFade ? m_ScreenFade->FadeImage() : nullptr; }
