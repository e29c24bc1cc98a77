/*
 * Flips the stored vibration setting from a child button and mirrors it on a child image. The
 * setting lives in StorageManager alone; the image is refreshed from it at each enabling and after
 * each click.
 */
#include "screens/VibrationButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "services/StorageManager.h"
#include "ui/ExtendedButton.h"
#include "ui/ImageToggle.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::VibrationButton)

namespace CorvaneSDKSlim {

void VibrationButton::Awake() {
    m_VibrationButton = GetSceneObject().GetComponentInChildren<ExtendedButton>(true);
    m_VibrationImageToggle = GetSceneObject().GetComponentInChildren<ImageToggle>(true);
}

void VibrationButton::OnEnable() {
    if (m_VibrationButton) m_VibrationButton->Setup([this] { OnClicked(); });
    if (m_VibrationImageToggle) m_VibrationImageToggle->Set(StorageManager::Instance()->IsVibrationOn());
}

// The image is set from a fresh read, not from the value just computed, so it shows what the
// storage holds.
void VibrationButton::OnClicked() {
    StorageManager* storage = StorageManager::Instance();
    storage->SetIsVibrationOn(!storage->IsVibrationOn());
    if (m_VibrationImageToggle) m_VibrationImageToggle->Set(storage->IsVibrationOn());
}

}  // namespace CorvaneSDKSlim
