/*
 * Binds the first toggle found below the screen to the stored vibration setting and makes closing
 * lead back to the welcome screen. SetRefs collects the children that OnEnable and Start then set
 * up.
 */
#include "screens/Screen_Settings.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "screens/HUDManager.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"
#include "ui/MenuManager.h"
#include "ui/ToggleButton2.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_Settings)

namespace CorvaneSDKSlim {

void Screen_Settings::SetRefs() {
    MenuScreenBase::SetRefs();
    // A repeated call starts from an empty list, so no toggle is carried over from the last one.
    m_Toggles.clear();
    GetSceneObject().GetComponentsInChildren(m_Toggles, true);
    m_CloseButton = ChildRefs::Require<ExtendedButton>(*this, "CloseButton");
}

void Screen_Settings::OnEnable() {
    if (m_CloseButton) m_CloseButton->Setup([this] { Close(); });
}

void Screen_Settings::Start() {
    if (m_Toggles.empty()) return;
    m_Toggles.front()->Set("VIBRATION", StorageManager::Instance()->IsVibrationOn(),
                           [](bool i_On) { StorageManager::Instance()->SetIsVibrationOn(i_On); });
}

// The way back is part of closing itself, so a caller other than the close button also ends up on
// the welcome screen.
void Screen_Settings::Close(bool i_Animate) {
    MenuScreenBase::Close(i_Animate);
    MenuManager::Instance()->OpenMenuScreen("Screen_Welcome", true);
    if (HUDManager* hud = HUDManager::IsInstanceNull() ? nullptr : HUDManager::Instance()) hud->Open(true);
}

}  // namespace CorvaneSDKSlim
