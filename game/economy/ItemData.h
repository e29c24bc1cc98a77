#pragma once
// One shop catalogue entry. Ownership, video progress and the deck slot live in the preference
// store under a key prefix followed by the item's identifier.
#include <string>

#include "economy/eItemRarity.h"
#include "economy/eItemType.h"
#include "economy/eItemUnlockMethod.h"
#include "engine/assets/Reflector.h"
#include "weapons/eWeaponType.h"

class ItemData {
public:
    int Index = 0;  // position in its shop's item array, set by the catalogue
    int Order = 0;  // position within its rarity group, set by the catalogue
    eItemType ItemType = eItemType::Skin;
    std::string Name;
    eItemRarity ItemRarity = eItemRarity::FirstDrop;
    eItemUnlockMethod UnlockMethod = eItemUnlockMethod::Unlocked;
    eWeaponType m_WeaponType = eWeaponType::Knife;
    int RequiredAdsToWatch = 1;
    int RequiredMoney = 0;
    int RequiredLevel = 0;
    engine::AssetRef ShopSprite;
    engine::AssetRef RewardSprite;

    // "Shop_" + kind + "_" + Name + "_" + Index.
    std::string Identifier() const;

    // Owned; items owned by rule (index 0, skins, included, reached level) get their flag written.
    bool IsUnlocked() const;
    void UnlockItem() const;
    void LockItem() const;
    // Counts one more video and answers whether enough have been watched.
    bool OnAdWatched() const;
    int WatchedAds() const;
    bool IsSelected() const;

    bool IsInDeck() const;
    int DeckPosition() const;
    void PlaceItemInDeck() const;
    void RemoveFromDeck() const;
    void SetDeckPosition(int i_Slot) const;

    void Reflect(engine::Reflector& r);

private:
    std::string Key(const char* i_Prefix) const { return i_Prefix + Identifier(); }
    void SetFlag(const char* i_Prefix, int i_Value) const;
};
