#pragma once
// Selects, unlocks and decks shop items, raises the shop events and names the item the player is
// progressing towards. Every piece of ownership state lives in the preference store.
#include <optional>
#include <vector>

#include "economy/ShopsData.h"
#include "engine/core/Event.h"
#include "framework/Singleton.h"

class ShopManager : public CorvaneSDKSlim::Singleton<ShopManager> {
    ENGINE_COMPONENT(ShopManager)
public:
    static constexpr const char* kShopScreen = "Screen_Shop";

    static inline engine::Event<const ItemData&> OnSelectItem;
    static inline engine::Event<const ItemData&> OnUnlockItem;
    static inline engine::Event<const ItemData&> OnClickItem;
    static inline engine::Event<eItemType> OnShopOpen;
    static inline engine::Event<eItemType> OnShopClose;
    static inline engine::Event<eItemType> OnUpdateShop;
    static inline engine::Event<bool> onDeckSelection;

    // True between picking a weapon in the open weapon shop and placing it in a deck slot.
    bool CanChangeDeck = false;

    // --- catalogue ---
    const ShopsData* ShopData() const;
    const ::ShopData* GetShopData(eItemType i_Type) const;
    const std::vector<ItemData>& GetItems(eItemType i_Type) const;
    const std::vector<ItemData>& GetCurrentItems() const { return GetItems(m_ActiveShop); }
    std::vector<eItemRarity> GetUsedRarity(eItemType i_Type) const;
    std::vector<eItemRarity> GetCurrentUsedRarity() const { return GetUsedRarity(m_ActiveShop); }
    std::vector<const ItemData*> GetItemsByRarity(eItemType i_Type, eItemRarity i_Rarity) const;
    std::vector<const ItemData*> GetCurrentItemsByRarity(eItemRarity i_Rarity) const;
    std::vector<const ItemData*> GetDeckedItems(eItemType i_Type) const;
    std::vector<std::string> GetItemNames(eItemType i_Type) const;
    bool IsShopItemExist(eItemType i_Type) const { return GetShopData(i_Type) != nullptr; }

    // --- selection ---
    const ItemData* GetSelectedItem(eItemType i_Type) const;
    const ItemData* SelectedItem() const { return GetSelectedItem(m_ActiveShop); }
    void SelectItem(const ItemData& i_Item);

    // --- ownership ---
    void UnlockItem(const ItemData& i_Item);
    void LockAllItems(eItemType i_Type);
    void UnlockAllItems(eItemType i_Type);
    void UnlockAllItems();
    // Buys the item with coins: the coins leave and the item is owned in one durable write, then
    // it is unlocked as UnlockItem does. False, with nothing changed, when the coins do not suffice
    // or the item is owned already.
    bool BuyItem(const ItemData& i_Item);
    // Unlocks the item for a watched video (counted towards it in the same durable write); no
    // coins are taken. For a weapon it becomes the last video-unlocked item.
    void UnlockItemWithVideo(const ItemData& i_Item);
    bool CanAfford(const ItemData& i_Item) const { return i_Item.RequiredMoney >= 0 && CoinsAmount() >= i_Item.RequiredMoney; }
    void SetLastUnlockedRV(const ItemData& i_Item) { m_UnlockedRVItem = i_Item; }
    const std::optional<ItemData>& LastUnlockedRVItem() const { return m_UnlockedRVItem; }

    // --- deck ---
    void AddItemToDeck(const ItemData& i_Item, int i_Slot);
    void RemoveItemFromDeck(const ItemData& i_Item);
    // Puts the item into deck slot i_Slot in one durable write: the slot's weapon leaves the deck,
    // or, when the item was in the deck already, the two swap places, so the deck keeps 8.
    void PlaceInDeckSlot(const ItemData& i_Item, int i_Slot);
    // The weapon in deck slot i_Slot; null when the slot is empty.
    const ItemData* DeckItemAt(int i_Slot) const;
    void OpenSelectionDeck();
    void CloseSelectionDeck();

    // --- shop screen ---
    void OpenShop(eItemType i_Type);
    void CloseShop();
    void OpenActiveShop();
    void ClickItem(const ItemData& i_Item);
    eItemType ActiveShop() const { return m_ActiveShop; }

    // --- progress items ---
    // The nearest item at or above the level; ties keep the first met.
    const ItemData* GetItemToFill(int i_Level) const;
    const ItemData* GetCurrentItemToFill() const;
    // The nearest item strictly below the level.
    const ItemData* GetPreviousItemToFill(int i_Level) const;
    const ItemData* GetPreviousItemToFill() const;

    int CoinsAmount() const;
    void SetCoinsAmount(int i_Value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelCompleted() { m_UnlockedRVItem.reset(); }
    void OnGameReset();
    // Owned weapons of the first eight whose own slot is free take it: a weapon owned during a
    // session (by its level or a video) joins the deck at the next level, not at the next launch.
    void FillFreeDeckSlots();
    void InitializeDeck();

    eItemType m_ActiveShop = eItemType::Skin;
    std::optional<ItemData> m_UnlockedRVItem;
};
