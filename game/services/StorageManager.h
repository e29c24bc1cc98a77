#pragma once
// The game's storage manager: the game's own keys, and the coin event the HUD counters follow.
#include <string>

#include "services/StorageManagerBase.h"

namespace CorvaneSDKSlim {

class StorageManager : public StorageManagerBase {
    ENGINE_COMPONENT(StorageManager)
public:
    // i_CoinsAmount; a separate event from the base's, raised when the Coin collectable is written.
    using CollectableAmountChangedEvent = engine::Event<int>;
    static inline CollectableAmountChangedEvent OnCoinsAmountChanged;

    // Kept only in memory.
    int ExtendedVariableNonPersistent = 0;

    void SetCollectable(eCollectableType i_CollectableType, int i_Amount) override;

    int ExtendedVariablePersistent() const;
    void SetExtendedVariablePersistent(int i_Value);
    int PlayerFlagIndex() const;
    void SetPlayerFlagIndex(int i_Value);
    int PlayerFlagSpiteIndex() const;
    void SetPlayerFlagSpiteIndex(int i_Value);
    std::string PlayerName() const;
    void SetPlayerName(const std::string& i_Value);
    // True while the weapon-selection tutorial of level 1 is pending (stored 0). Absent, a player
    // already past level 1 counts as done. Writing true stores 1 (done).
    bool WeaponSelectionTutorial() const;
    void SetWeaponSelectionTutorial(bool i_Value);
};

}  // namespace CorvaneSDKSlim
