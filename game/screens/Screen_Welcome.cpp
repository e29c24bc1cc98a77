/*
 * Runs the menu between levels: enabling it wires the start button, decides which other parts are
 * visible and listens for the level start, which closes it again. SetRefs has to run first, as it
 * collects the children; a missing one just leaves its part out.
 */
#include "screens/Screen_Welcome.h"

#include "combat/PlayerInfo.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameManager.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"
#include "ui/MenuSettings.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_Welcome)

namespace CorvaneSDKSlim {

void Screen_Welcome::SetRefs() {
    MenuScreenBase::SetRefs();
    m_TapToStart = ChildRefs::Require<ExtendedButton>(*this, "Tap To Start Button");
    m_SettingsButton = ChildRefs::RequireObject(*this, "SettingsButton");
    m_VibrationButton = ChildRefs::RequireObject(*this, "VibrationButton");
    m_ShopPanel = ChildRefs::RequireObject(*this, "Shop Panel");
    m_PlayerInfo = GetSceneObject().GetComponentInChildren<::PlayerInfo>(true);
}

void Screen_Welcome::OnEnable() {
    GameManagerV1::GameManagerBase::OnLevelStarted.Subscribe(this, &Screen_Welcome::OnLevelStarted);
    if (m_TapToStart)
        m_TapToStart->Setup([] {
            if (!GameManager::IsInstanceNull()) GameManager::Instance()->StartGame();
        });
    // Hidden at level 1 and shown from level 2. This is decided at each enabling, not while the
    // menu stays up.
    if (m_ShopPanel) m_ShopPanel->SetActive(StorageManager::Instance()->CurrentLevel() > 1);
    ShowSettingsOrVibration();
    // The fetch waits 0.3 seconds after enabling, and m_PlayerInfo is checked when the call runs,
    // not when it is scheduled.
    Invoke(
        "GetFlagAndName", 0.3f,
        [this] {
            if (m_PlayerInfo) m_PlayerInfo->GetFlagAndName();
        },
        true);
}

void Screen_Welcome::OnDisable() {
    GameManagerV1::GameManagerBase::OnLevelStarted.Unsubscribe(this, &Screen_Welcome::OnLevelStarted);
}

void Screen_Welcome::OnLevelStarted() {
    Close();
    if (m_PlayerInfo) m_PlayerInfo->StoreInfo();
}

// The two buttons exclude each other: UseScreenSettings on shows the settings button, off shows
// the vibration button.
void Screen_Welcome::ShowSettingsOrVibration() {
    const bool settings = MenuSettings().UseScreenSettings;
    if (m_SettingsButton) m_SettingsButton->SetActive(settings);
    if (m_VibrationButton) m_VibrationButton->SetActive(!settings);
}

// The base Reset is not called, which keeps this override from changing whether the menu is open.
void Screen_Welcome::Reset() {
    ShowSettingsOrVibration();
    if (m_PlayerInfo) m_PlayerInfo->onReset();
}

}  // namespace CorvaneSDKSlim
