/*
 * Shows the lost level's text and waits for a single tap. OnEnable binds the button and fills in
 * the text at each opening; the tap then resets the game and closes the screen.
 */
#include "screens/Screen_LevelFailed.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "screens/LevelCompletedScreenBase.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_LevelFailed)

namespace CorvaneSDKSlim {

void Screen_LevelFailed::SetRefs() {
    MenuScreenBase::SetRefs();
    m_LevelNumber = ChildRefs::Require<engine::Text>(*this, "Level ID");
    m_TapToRestart = ChildRefs::Require<ExtendedButton>(*this, "Tap To Restart");
}

void Screen_LevelFailed::OnEnable() {
    if (m_TapToRestart) m_TapToRestart->Setup([this] { OnTap(); });
    if (m_LevelNumber) m_LevelNumber->SetText(LevelCompletedScreenBase::LevelText());
}

// The game is reset before Close, so the reset has been requested by the time the closing begins.
// Without a GameManager the screen still closes.
void Screen_LevelFailed::OnTap() {
    if (m_TapToRestart) m_TapToRestart->ResetState();
    if (!GameManager::IsInstanceNull()) GameManager::Instance()->ResetGame();
    Close();
}

}  // namespace CorvaneSDKSlim
