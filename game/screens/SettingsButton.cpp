/*
 * Finds a button below its object and makes a click close the welcome screen, open the settings
 * screen and fade out the HUD if there is one. The handler captures nothing and looks the managers
 * up when it runs, so it holds no pointer that could go stale.
 */
#include "screens/SettingsButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "screens/HUDManager.h"
#include "ui/ExtendedButton.h"
#include "ui/MenuManager.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::SettingsButton)

namespace CorvaneSDKSlim {

void SettingsButton::Awake() { m_SettingsButton = GetSceneObject().GetComponentInChildren<ExtendedButton>(true); }

void SettingsButton::OnEnable() {
    if (!m_SettingsButton) return;
    m_SettingsButton->Setup([] {
        MenuManager* menus = MenuManager::Instance();
        menus->CloseMenuScreen("Screen_Welcome");
        menus->OpenMenuScreen("Screen_Settings");
        // The settings screen stands alone: the in-level overlay fades out behind it.
        if (HUDManager* hud = HUDManager::IsInstanceNull() ? nullptr : HUDManager::Instance()) hud->Close(true);
    });
}

}  // namespace CorvaneSDKSlim
