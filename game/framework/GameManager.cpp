/*
 * Adds result screens and level progress to the base state machine. Each override runs the base
 * version first, so state, counters and event listeners are done before a screen opens or the
 * level changes.
 */
#include "framework/GameManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/GameConfig.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

namespace CorvaneSDKSlim {

void GameManager::OnAwakeEvent() {
    GameManagerBase::OnAwakeEvent();
    StorageManager* storage = StorageManager::Instance();
    storage->SetCurrentLevel(storage->HighScoreLevel());
}

void GameManager::LevelCompleted() {
    GameManagerBase::LevelCompleted();
    MenuManager::Instance()->OpenMenuScreen("Screen_LevelCompletedReward");
    StorageManager* storage = StorageManager::Instance();
    // Until this point CurrentLevel() is still the finished level, which is what listeners of
    // OnLevelCompleted see.
    storage->SetCurrentLevel(storage->CurrentLevel() + 1);
}

void GameManager::LevelFailed() {
    GameManagerBase::LevelFailed();
    MenuManager::Instance()->OpenMenuScreen("Screen_LevelFailedwithRevive");
}

void GameManager::LevelFailedNoContinue() {
    GameManagerBase::LevelFailedNoContinue();
    MenuManager* menus = MenuManager::Instance();
    // The failure screen is left out only when the setting is off and the revive screen is open;
    // the game then resets at once.
    if (GameConfig::Instance()->Menus.OpenLevelFailedScreenAfterReviveScreen ||
        !menus->IsScreenOpened("Screen_LevelFailedwithRevive"))
        menus->OpenMenuScreen("Screen_LevelFailed");
    else
        ResetGame();
}

}  // namespace CorvaneSDKSlim

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::GameManager)
