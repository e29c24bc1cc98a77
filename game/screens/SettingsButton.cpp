#include "screens/SettingsButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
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
    });
}

}  // namespace CorvaneSDKSlim
