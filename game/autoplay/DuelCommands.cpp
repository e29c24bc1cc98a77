/*
 * Carries out a duel command by calling the game's singletons, guarding each against being absent.
 * Apply matches the command to the game state it needs and then hands a weapon pick on to
 * PickWeapon. That goes through the shown weapon bar when one of its cards fits, and otherwise
 * arms the player and opens the aiming turn itself.
 */
#include "autoplay/DuelCommands.h"

#include "framework/GameManager.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "engine/scene/SceneObject.h"
#include "screens/HUDManager.h"
#include "weapons/WeaponButton.h"
#include "weapons/WeaponSelectionManager.h"

namespace {
using CorvaneSDKSlim::GameManager;

bool PickWeapon(eWeaponType i_Weapon) {
    Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
    if (!level || GameplayController::IsInstanceNull()) return false;
    GameplayController* turns = GameplayController::Instance();
    const eGameplayState state = turns->CurrentGameState();
    // Once the player's or the opponent's turn is under way a pick is refused, so the weapon in
    // hand cannot be swapped in the middle of an aim.
    if (state != eGameplayState::SelectingWeapon && state != eGameplayState::Waiting) return false;
    // The bar on screen: its button showing that weapon makes the choice. A weapon none of its
    // cards shows (a bot told to throw one weapon) closes the bar and is taken as the bar would.
    if (WeaponSelectionManager* bar = DuelCommands::ShownWeaponBar()) {
        // Cards without item data or hidden in the scene are passed over, and the first match wins
        // if two cards show the same weapon. SetWeapon finishes the choice, so the steps below
        // must not run after it.
        for (const WeaponButton* button : bar->Buttons())
            if (button->ButtonItemData() && button->GetSceneObject().ActiveInHierarchy() &&
                button->WeaponType() == i_Weapon) {
                bar->SetWeapon(*button->ButtonItemData(), button->Index);
                return true;
            }
        bar->WeaponManagerVisibility(false);
    }
    // The weapon bar's choice: the weapon into the player's hand, then the aiming turn.
    level->SpawnPlayerWeapon(i_Weapon);
    turns->SetGameState(eGameplayState::PlayerTurn);
    return true;
}
}  // namespace

WeaponSelectionManager* DuelCommands::ShownWeaponBar() {
    if (HUDManager::IsInstanceNull()) return nullptr;
    WeaponSelectionManager* bar = HUDManager::Instance()->WeaponManager();
    // A bar that exists but is hidden counts as absent, which sends PickWeapon straight to
    // spawning the weapon.
    return bar && bar->IsShown() ? bar : nullptr;
}

bool DuelCommands::Apply(eDuelCommand i_Command, eWeaponType i_Weapon) {
    if (GameManager::IsInstanceNull()) return false;
    GameManager* game = GameManager::Instance();
    switch (i_Command) {
        case eDuelCommand::StartGame:
            if (game->GameState != eGameState::Idle) return false;
            game->StartGame();
            return true;
        case eDuelCommand::PickWeapon:
            if (game->GameState != eGameState::Playing) return false;
            return PickWeapon(i_Weapon);
        case eDuelCommand::DeclineContinue:
            if (game->GameState != eGameState::GamePreOver) return false;
            game->GameOverNoContinue();
            return true;
        case eDuelCommand::NextLevel:
            // Needs nothing but a live GameManager, so the caller decides when the result screen
            // is done.
            game->ResetGame();
            return true;
        case eDuelCommand::BeginDuel: {
            Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
            if (game->GameState != eGameState::Playing || !level) return false;
            level->SetAIVisibility();
            level->SetAllPlayersActive();
            return true;
        }
    }
    // Reached just for a value outside the cases above, since each of them returns.
    return false;
}
