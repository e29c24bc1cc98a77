/*
 * Answers ownership, video progress, selection and deck questions for a catalogue item from the
 * preference store. Most values sit under a prefix plus the item's identifier, while selection is
 * one index per item kind. IsUnlocked also writes: it records ownership that follows from the
 * item's rules before reading the flag back.
 */
#include "economy/ItemData.h"

#include "engine/storage/PlayerPrefs.h"
#include "services/StorageManager.h"

namespace {
int UnlockLevel() {
    // Without storage the player counts as being on level 1.
    auto* storage = CorvaneSDKSlim::StorageManager::Instance();
    return storage ? storage->CurrentLevel() : 1;
}
}  // namespace

std::string ItemData::Identifier() const {
    // Name and Index are part of the saved key, so renaming or reordering an item detaches it from
    // its stored ownership, videos and deck slot.
    return std::string("Shop_") + std::string(engine::EnumName(ItemType)) + "_" + Name + "_" + std::to_string(Index);
}

void ItemData::SetFlag(const char* i_Prefix, int i_Value) const { engine::PlayerPrefs::SetInt(Key(i_Prefix), i_Value); }

bool ItemData::IsUnlocked() const {
    const bool alwaysOwned = Index == 0 || ItemType == eItemType::Skin || UnlockMethod == eItemUnlockMethod::Included;
    // The flag is rewritten on each query, so LockItem has no lasting effect on these items.
    if (alwaysOwned) {
        SetFlag("IsUnlocked", 1);
        return true;
    }
    const bool levelReached = UnlockLevel() >= RequiredLevel;
    // A free cash item with RequiredLevel 5 gets its flag at level 5 and keeps it even if the
    // level later drops. Other items depend on the flag alone, which UnlockItem sets.
    if (levelReached && (UnlockMethod == eItemUnlockMethod::Unlocked ||
                         (UnlockMethod == eItemUnlockMethod::Cash && RequiredMoney == 0)))
        SetFlag("IsUnlocked", 1);
    return engine::PlayerPrefs::GetInt(Key("IsUnlocked"), 0) == 1;
}

void ItemData::UnlockItem() const { SetFlag("IsUnlocked", 1); }
void ItemData::LockItem() const { SetFlag("IsUnlocked", 0); }

int ItemData::WatchedAds() const { return engine::PlayerPrefs::GetInt(Key("WatchedAds"), 0); }

bool ItemData::OnAdWatched() const {
    // Only counts; the caller must unlock the item. With three videos required, the third call is
    // the first to return true.
    const int watched = WatchedAds() + 1;
    SetFlag("WatchedAds", watched);
    return watched >= RequiredAdsToWatch;
}

// The kind's name is the key and the default is 0, so the first item is selected until another
// index is stored.
bool ItemData::IsSelected() const { return engine::PlayerPrefs::GetInt(engine::EnumName(ItemType), 0) == Index; }

bool ItemData::IsInDeck() const { return engine::PlayerPrefs::GetInt(Key("IsInDeck"), 0) == 1; }
int ItemData::DeckPosition() const { return engine::PlayerPrefs::GetInt(Key("DeckPosition"), 0); }
void ItemData::PlaceItemInDeck() const { SetFlag("IsInDeck", 1); }
void ItemData::RemoveFromDeck() const {
    SetFlag("IsInDeck", 0);
    // An item never placed reads slot 0 rather than -1, so ask IsInDeck before relying on
    // DeckPosition.
    SetFlag("DeckPosition", -1);
}
void ItemData::SetDeckPosition(int i_Slot) const { SetFlag("DeckPosition", i_Slot); }

void ItemData::Reflect(engine::Reflector& r) {
    r("Name", Name);
    r("ItemRarity", ItemRarity);
    r("UnlockMethod", UnlockMethod);
    r("m_WeaponType", m_WeaponType);
    r("RequiredAdsToWatch", RequiredAdsToWatch);
    r("RequiredMoney", RequiredMoney);
    r("RequiredLevel", RequiredLevel);
    r("ShopSprite", ShopSprite);
    r("RewardSprite", RewardSprite);
}
