/*
 * Works on the ShopsData catalogue and the stored ownership, selection and deck state, and
 * announces changes through static events. Purchases and video unlocks commit their state in a
 * PreferenceTransaction, then go through UnlockItem, which raises the unlock event and hands over
 * to SelectItem. The active kind set by OpenShop decides which list the current-item queries and
 * the selection use. Deck slots are filled on enable and topped up on each game reset.
 */
#include "economy/ShopManager.h"

#include <algorithm>
#include <climits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceTransaction.h"
#include "framework/GameManager.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

namespace {
// GetItems returns a reference, so a missing shop needs an empty list that outlives the call.
const std::vector<ItemData> kNoItems;

int ShopLevel() {
    auto* storage = CorvaneSDKSlim::StorageManager::Instance();
    return storage ? storage->CurrentLevel() : 1;
}
}  // namespace

void ShopManager::OnEnable() {
    CorvaneSDKSlim::GameManager::OnLevelCompleted.Subscribe(this, &ShopManager::OnLevelCompleted);
    CorvaneSDKSlim::GameManager::OnGameReset.Subscribe(this, &ShopManager::OnGameReset);
    InitializeDeck();
}

void ShopManager::OnDisable() {
    CorvaneSDKSlim::GameManager::OnLevelCompleted.Unsubscribe(this, &ShopManager::OnLevelCompleted);
    CorvaneSDKSlim::GameManager::OnGameReset.Unsubscribe(this, &ShopManager::OnGameReset);
}

// A full deck is left as it is. With even one slot short, every weapon is taken out and the owned
// ones with an Index below kDeckSize go back, each to the slot equal to its Index: Index 3 lands
// in slot 3.
void ShopManager::InitializeDeck() {
    const std::vector<ItemData>& weapons = GetItems(eItemType::Weapon);
    int decked = 0;
    for (const ItemData& w : weapons) decked += w.IsInDeck() ? 1 : 0;
    if (decked > ShopsData::kDeckSize - 1) return;
    for (const ItemData& w : weapons) {
        engine::PlayerPrefs::SetInt("IsInDeck" + w.Identifier(), 0);
        w.SetDeckPosition(0);
    }
    for (const ItemData& w : weapons)
        if (w.Index < ShopsData::kDeckSize && w.IsUnlocked()) AddItemToDeck(w, w.Index);
}

void ShopManager::OnGameReset() {
    CanChangeDeck = false;
    FillFreeDeckSlots();
}

// Unlike InitializeDeck, this moves nothing already placed: a weapon whose own slot is held by
// another stays out.
void ShopManager::FillFreeDeckSlots() {
    for (const ItemData& w : GetItems(eItemType::Weapon))
        if (w.Index < ShopsData::kDeckSize && !w.IsInDeck() && !DeckItemAt(w.Index) && w.IsUnlocked())
            AddItemToDeck(w, w.Index);
}

const ShopsData* ShopManager::ShopData() const { return ShopsData::Instance(); }

const ::ShopData* ShopManager::GetShopData(eItemType i_Type) const {
    const ShopsData* data = ShopData();
    return data ? data->Get(i_Type) : nullptr;
}

const std::vector<ItemData>& ShopManager::GetItems(eItemType i_Type) const {
    const ::ShopData* shop = GetShopData(i_Type);
    return shop ? shop->m_Items : kNoItems;
}

std::vector<eItemRarity> ShopManager::GetUsedRarity(eItemType i_Type) const {
    const ::ShopData* shop = GetShopData(i_Type);
    return shop ? shop->m_UsedRarity : std::vector<eItemRarity>{};
}

std::vector<const ItemData*> ShopManager::GetItemsByRarity(eItemType i_Type, eItemRarity i_Rarity) const {
    std::vector<const ItemData*> out;
    const ::ShopData* shop = GetShopData(i_Type);
    if (!shop) return out;
    auto it = shop->m_ItemsDictionary.find(i_Rarity);
    if (it == shop->m_ItemsDictionary.end()) return out;
    // The dictionary holds positions in m_Items, so these pointers are good only while that vector
    // is neither resized nor reordered.
    for (int index : it->second) out.push_back(&shop->m_Items[static_cast<size_t>(index)]);
    return out;
}

std::vector<const ItemData*> ShopManager::GetCurrentItemsByRarity(eItemRarity i_Rarity) const {
    std::vector<const ItemData*> out = GetItemsByRarity(m_ActiveShop, i_Rarity);
    // Stable, so items with equal Order keep their sequence from the dictionary.
    std::stable_sort(out.begin(), out.end(), [](const ItemData* a, const ItemData* b) { return a->Order < b->Order; });
    return out;
}

std::vector<const ItemData*> ShopManager::GetDeckedItems(eItemType i_Type) const {
    std::vector<const ItemData*> out;
    for (const ItemData& item : GetItems(i_Type))
        if (item.IsInDeck()) out.push_back(&item);
    return out;
}

std::vector<std::string> ShopManager::GetItemNames(eItemType i_Type) const {
    std::vector<std::string> out;
    for (const ItemData& item : GetItems(i_Type)) out.push_back(item.Name);
    return out;
}

const ItemData* ShopManager::GetSelectedItem(eItemType i_Type) const {
    const std::vector<ItemData>& items = GetItems(i_Type);
    // The enum's name is the preference key, which gives each kind its own stored index; with
    // nothing stored it reads as 0.
    const int index = engine::PlayerPrefs::GetInt(engine::EnumName(i_Type), 0);
    // A stored index outside the catalogue (an older, longer catalogue) falls back to item 0.
    if (index >= 0 && index < static_cast<int>(items.size())) return &items[static_cast<size_t>(index)];
    return items.empty() ? nullptr : &items.front();
}

void ShopManager::SelectItem(const ItemData& i_Item) {
    // Read before the store below; afterwards any item of the active kind would look already
    // selected.
    const ItemData* selected = SelectedItem();
    const ShopsData* data = ShopData();
    if (selected && selected->Name == i_Item.Name && data && data->ShopSettings.General.IsCloseShopOnClickingSelectedItem) CloseShop();
    engine::PlayerPrefs::SetInt(engine::EnumName(i_Item.ItemType), i_Item.Index);
    OnSelectItem.InvokeSafe(i_Item);
    if (m_ActiveShop == eItemType::Weapon) OpenSelectionDeck();
}

// Ownership is saved before the event, so listeners find the item already owned. Selecting comes
// last, so an unlock also replaces the stored selection.
void ShopManager::UnlockItem(const ItemData& i_Item) {
    i_Item.UnlockItem();
    OnUnlockItem.InvokeSafe(i_Item);
    SelectItem(i_Item);
}

bool ShopManager::BuyItem(const ItemData& i_Item) {
    if (i_Item.IsUnlocked() || !CanAfford(i_Item)) return false;
    {
        // One transaction keeps payment and ownership together: with 500 coins and a price of 300,
        // either 200 coins and the item are stored, or neither change is.
        engine::PreferenceTransaction purchase;
        SetCoinsAmount(CoinsAmount() - i_Item.RequiredMoney);
        i_Item.UnlockItem();
        purchase.Commit();
    }
    // Repeats the ownership write, but is needed for the event and the selection, which must
    // follow the commit.
    UnlockItem(i_Item);
    return true;
}

void ShopManager::UnlockItemWithVideo(const ItemData& i_Item) {
    {
        engine::PreferenceTransaction unlock;
        i_Item.OnAdWatched();
        i_Item.UnlockItem();
        unlock.Commit();
    }
    // Recorded before UnlockItem so that listeners to its event can already read it;
    // OnLevelCompleted clears it.
    if (i_Item.ItemType == eItemType::Weapon) SetLastUnlockedRV(i_Item);
    UnlockItem(i_Item);
}

void ShopManager::LockAllItems(eItemType i_Type) {
    for (const ItemData& item : GetItems(i_Type)) item.LockItem();
}

void ShopManager::UnlockAllItems(eItemType i_Type) {
    for (const ItemData& item : GetItems(i_Type)) item.UnlockItem();
}

void ShopManager::UnlockAllItems() {
    UnlockAllItems(eItemType::Skin);
    UnlockAllItems(eItemType::Weapon);
}

void ShopManager::AddItemToDeck(const ItemData& i_Item, int i_Slot) {
    i_Item.PlaceItemInDeck();
    i_Item.SetDeckPosition(i_Slot);
}

void ShopManager::RemoveItemFromDeck(const ItemData& i_Item) { i_Item.RemoveFromDeck(); }

const ItemData* ShopManager::DeckItemAt(int i_Slot) const {
    for (const ItemData& item : GetItems(eItemType::Weapon))
        if (item.IsInDeck() && item.DeckPosition() == i_Slot) return &item;
    return nullptr;
}

void ShopManager::PlaceInDeckSlot(const ItemData& i_Item, int i_Slot) {
    const ItemData* current = DeckItemAt(i_Slot);
    if (current && current->Index == i_Item.Index) return;
    // Both values are read before any write, because AddItemToDeck overwrites the position. With A
    // in slot 2 and B in slot 5, placing A in 5 sends B to 2; had A been outside the deck, B would
    // leave it.
    const bool wasInDeck = i_Item.IsInDeck();
    const int from = i_Item.DeckPosition();
    engine::PreferenceTransaction edit;
    if (current) {
        if (wasInDeck)
            AddItemToDeck(*current, from);
        else
            RemoveItemFromDeck(*current);
    }
    AddItemToDeck(i_Item, i_Slot);
    edit.Commit();
}

void ShopManager::OpenSelectionDeck() {
    onDeckSelection.InvokeSafe(true);
    CanChangeDeck = true;
}

void ShopManager::CloseSelectionDeck() {
    CanChangeDeck = false;
    onDeckSelection.InvokeSafe(false);
}

void ShopManager::OpenShop(eItemType i_Type) {
    // Set first, so that whatever the screen or OnShopOpen triggers already queries the new kind.
    m_ActiveShop = i_Type;
    // Switching kinds in the open shop (its bottom bar, the tour's end) must not list it twice.
    if (!CorvaneSDKSlim::MenuManager::IsInstanceNull() && !CorvaneSDKSlim::MenuManager::Instance()->IsScreenOpened(kShopScreen))
        CorvaneSDKSlim::MenuManager::Instance()->OpenMenuScreen(kShopScreen);
    OnShopOpen.InvokeSafe(i_Type);
    CanChangeDeck = false;
}

void ShopManager::CloseShop() {
    if (!CorvaneSDKSlim::MenuManager::IsInstanceNull()) CorvaneSDKSlim::MenuManager::Instance()->CloseMenuScreen(kShopScreen);
    OnShopClose.InvokeSafe(m_ActiveShop);
}

void ShopManager::OpenActiveShop() { OnUpdateShop.InvokeSafe(m_ActiveShop); }

void ShopManager::ClickItem(const ItemData& i_Item) { OnClickItem.InvokeSafe(i_Item); }

// The smallest gap that is not negative wins. At level 4, items needing 3, 6 and 9 give gaps -1, 2
// and 5, so the one at 6 is returned; null when no item reaches the level.
const ItemData* ShopManager::GetItemToFill(int i_Level) const {
    const ItemData* best = nullptr;
    int bestGap = INT_MAX;
    const ShopsData* data = ShopData();
    if (!data) return nullptr;
    for (const ::ShopData& shop : data->ShopData)
        for (const ItemData& item : shop.m_Items) {
            const int gap = item.RequiredLevel - i_Level;
            if (gap >= 0 && gap < bestGap) {
                best = &item;
                bestGap = gap;
            }
        }
    return best;
}

// An item needing exactly the level has gap 0 and is left to GetItemToFill, so the two never
// return the same item for one level.
const ItemData* ShopManager::GetPreviousItemToFill(int i_Level) const {
    const ItemData* best = nullptr;
    int bestGap = INT_MAX;
    const ShopsData* data = ShopData();
    if (!data) return nullptr;
    for (const ::ShopData& shop : data->ShopData)
        for (const ItemData& item : shop.m_Items) {
            const int gap = i_Level - item.RequiredLevel;
            if (gap > 0 && gap < bestGap) {
                best = &item;
                bestGap = gap;
            }
        }
    return best;
}

// Searches from one below the current level: at level 5 an item needing 4 is still the one to
// fill, and from level 6 it counts as passed.
const ItemData* ShopManager::GetCurrentItemToFill() const { return GetItemToFill(ShopLevel() - 1); }

const ItemData* ShopManager::GetPreviousItemToFill() const { return GetPreviousItemToFill(ShopLevel() - 1); }

// Without storage the balance reads as 0, so only items priced 0 pass CanAfford.
int ShopManager::CoinsAmount() const {
    auto* storage = CorvaneSDKSlim::StorageManager::Instance();
    return storage ? storage->CoinsAmount() : 0;
}

void ShopManager::SetCoinsAmount(int i_Value) {
    if (auto* storage = CorvaneSDKSlim::StorageManager::Instance()) storage->SetCoinsAmount(i_Value);
}

ENGINE_REGISTER_COMPONENT(ShopManager)
