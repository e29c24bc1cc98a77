/*
 * Adds the game's own preference keys to the shared storage layer, read and written straight
 * through PlayerPrefs, and a second coin event. That event is raised in the SetCollectable
 * override, so the base's add, subtract and collectable-mode coin methods reach it too. A
 * plain-coins write raises only the base's event of the same name.
 */
#include "services/StorageManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::StorageManager)

namespace CorvaneSDKSlim {
namespace {

using engine::PlayerPrefs;

// These strings name saved data: changing one makes the old value read as absent.
constexpr const char* k_ExtendedVariablePersistent = "ExtendedVariablePersistent";
constexpr const char* k_PlayerFlagIndex = "PlayerFlagIndex";
constexpr const char* k_PlayerFlagSpiteIndex = "PlayerFlagSpiteIndex";
constexpr const char* k_PlayerName = "PlayerName";
constexpr const char* k_WeaponSelectionTutorial = "WeaponSelectionTutorial";

}  // namespace

void StorageManager::SetCollectable(eCollectableType i_CollectableType, int i_Amount) {
    // The base stores first, so a listener that reads the balance gets i_Amount; the base's own
    // event also comes before this one.
    StorageManagerBase::SetCollectable(i_CollectableType, i_Amount);
    if (i_CollectableType == eCollectableType::Coin) OnCoinsAmountChanged.InvokeSafe(i_Amount);
}

int StorageManager::ExtendedVariablePersistent() const { return PlayerPrefs::GetInt(k_ExtendedVariablePersistent, 0); }
void StorageManager::SetExtendedVariablePersistent(int i_Value) { PlayerPrefs::SetInt(k_ExtendedVariablePersistent, i_Value); }

int StorageManager::PlayerFlagIndex() const { return PlayerPrefs::GetInt(k_PlayerFlagIndex, 0); }
void StorageManager::SetPlayerFlagIndex(int i_Value) { PlayerPrefs::SetInt(k_PlayerFlagIndex, i_Value); }

int StorageManager::PlayerFlagSpiteIndex() const { return PlayerPrefs::GetInt(k_PlayerFlagSpiteIndex, 0); }
void StorageManager::SetPlayerFlagSpiteIndex(int i_Value) { PlayerPrefs::SetInt(k_PlayerFlagSpiteIndex, i_Value); }

std::string StorageManager::PlayerName() const { return PlayerPrefs::GetString(k_PlayerName, ""); }
void StorageManager::SetPlayerName(const std::string& i_Value) { PlayerPrefs::SetString(k_PlayerName, i_Value); }

bool StorageManager::WeaponSelectionTutorial() const {
    // With no key stored, level 3 gives the default 1, and 1 == 0 is false, so nothing is pending;
    // level 1 gives 0, so the tutorial is.
    return PlayerPrefs::GetInt(k_WeaponSelectionTutorial, CurrentLevel() > 1 ? 1 : 0) == 0;
}

void StorageManager::SetWeaponSelectionTutorial(bool i_Value) {
    PlayerPrefs::SetInt(k_WeaponSelectionTutorial, i_Value ? 1 : 0);
}

}  // namespace CorvaneSDKSlim
