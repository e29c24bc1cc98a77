/*
 * Fills one rarity section of the shop: Initialize binds the children once, deals the active
 * shop's items of that rarity to the slots in order, counts the owned ones and then lays out the
 * grid. Between fills, the tab listens while enabled to the slots' shared unlock event and raises
 * its counter. Initialize needs live ShopManager and StorageManager instances.
 */
#include "economy/ShopTab.h"

#include <algorithm>
#include <string>

#include "economy/ShopItem.h"
#include "economy/ShopManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(ShopTab)

using CorvaneSDKSlim::ChildRefs;

void ShopTab::BindRefs() {
    if (m_Bound) return;
    m_Bound = true;
    m_TabLabel = GetComponentInChildren<engine::Text>(true);
    if (!m_TabLabel) ChildRefs::Require<engine::Text>(*this, "(a tab label)");
    m_UnlockedCounter = ChildRefs::Require<engine::Text>(*this, "Unlocked Counter");
    m_UnlockedCounterRoot = ChildRefs::RequireObject(*this, "Unlocked Counter Root");
    m_ComingSoonCounterRoot = ChildRefs::RequireObject(*this, "Coming Soon Counter Root");
    m_Grid = ChildRefs::Require<engine::RectTransform>(*this, "Grid");
    m_ShopItems.clear();
    GetSceneObject().GetComponentsInChildren(m_ShopItems, true);
    // Binds the slots here, before Initialize hands them their items.
    for (ShopItem* slot : m_ShopItems) slot->BindRefs();
}

void ShopTab::OnEnable() { ShopItem::OnUnlock.Subscribe(this, &ShopTab::OnSlotUnlocked); }

void ShopTab::OnDisable() { ShopItem::OnUnlock.Unsubscribe(this, &ShopTab::OnSlotUnlocked); }

void ShopTab::TabVisibility(bool i_Visible) {
    IsActive = i_Visible;
    GetSceneObject().SetActive(i_Visible);
}

void ShopTab::Initialize(eItemRarity i_Rarity) {
    BindRefs();
    TabRarity = i_Rarity;
    ShopManager& shop = *ShopManager::Instance();
    const bool comingSoon = i_Rarity == eItemRarity::ComingSoon;
    if (m_UnlockedCounterRoot) m_UnlockedCounterRoot->SetActive(!comingSoon);
    if (m_ComingSoonCounterRoot) m_ComingSoonCounterRoot->SetActive(comingSoon);
    const ShopData* data = shop.GetShopData(shop.ActiveShop());
    const UniqueTabData* tabData = data ? data->ShopTabData.Tabs.Find(i_Rarity) : nullptr;
    if (m_TabLabel) m_TabLabel->SetText(tabData ? tabData->Label : std::string());
    const int slotCount = tabData ? tabData->ItemsNumber : 0;

    Items = comingSoon ? std::vector<const ItemData*>{} : shop.GetCurrentItemsByRarity(i_Rarity);
    // Coming-soon slots have no items, so the configured number alone decides; otherwise 6
    // configured slots with 4 items show 4.
    const int visible = comingSoon ? slotCount : std::min(slotCount, static_cast<int>(Items.size()));
    const int level = CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel();
    m_UnlockedNumber = 0;
    m_TotalNumber = 0;
    for (size_t i = 0; i < m_ShopItems.size(); ++i) {
        const int n = static_cast<int>(i);
        const ItemData* item = (!comingSoon && n < visible) ? Items[i] : nullptr;
        // Decked weapons are not listed here: the slot gets no item, and the weapon is left out of
        // both counter numbers.
        if (item && item->IsInDeck()) item = nullptr;
        m_ShopItems[i]->Initialize(item, comingSoon && n < visible);
        if (!item) continue;
        ++m_TotalNumber;
        // Owned is not enough, the level must be passed too: an item needing level 4 counts from
        // level 5.
        if (item->IsUnlocked() && level >= item->RequiredLevel + 1) ++m_UnlockedNumber;
    }
    WriteCounter();
    // Must follow the slot loop, because it skips slots that are inactive by then.
    LayoutGrid();
}

void ShopTab::OnSlotUnlocked(ShopItem& i_Slot) {
    // The event is static and reaches every enabled tab, so each one keeps only unlocks of its own
    // rarity.
    if (!i_Slot.Item || i_Slot.Item->ItemRarity != TabRarity || !IsActive) return;
    ++m_UnlockedNumber;
    WriteCounter();
}

void ShopTab::WriteCounter() {
    if (m_UnlockedCounter) m_UnlockedCounter->SetText(std::to_string(m_UnlockedNumber) + "/" + std::to_string(m_TotalNumber));
}

void ShopTab::LayoutGrid() {
    if (!m_Grid || m_ShopItems.empty()) return;
    auto* first = m_ShopItems.front()->GetComponent<engine::RectTransform>();
    if (!first) return;
    const engine::Vec2 cell = first->SizeDelta();
    const float gap = 24;
    const float gridWidth = k_Columns * cell.x + (k_Columns - 1) * gap;
    int shown = 0;
    for (ShopItem* slot : m_ShopItems) {
        if (!slot->GetSceneObject().ActiveSelf()) continue;
        auto* rect = slot->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // Counts shown slots rather than slot indices, so hidden slots leave no holes.
        const int row = shown / k_Columns, column = shown % k_Columns;
        // Interface space runs down the screen: anchor y 0 is the grid's top edge.
        rect->SetAnchors(engine::Vec2(0.5f, 0), engine::Vec2(0.5f, 0));
        rect->SetPivot(engine::Vec2(0.5f, 0));
        // Places each cell by its top centre, with the row centred on the grid. With 3 columns and
        // cells 200 wide, the row is 648 wide and the centres fall at -224, 0 and 224.
        rect->SetAnchoredPosition(engine::Vec2(-gridWidth * 0.5f + cell.x * 0.5f + column * (cell.x + gap), row * (cell.y + gap)));
        ++shown;
    }
    // Rounds up so that a part-filled row counts: 7 slots in 3 columns make 3 rows, and cells 100
    // high then give 3 * 100 + 2 * 24 = 348.
    const int rows = (shown + k_Columns - 1) / k_Columns;
    const float gridHeight = rows > 0 ? rows * cell.y + (rows - 1) * gap : 0;
    m_Grid->SetSizeDelta(engine::Vec2(m_Grid->SizeDelta().x, gridHeight));
    // The tab is its title band above the grid.
    auto* tabRect = GetComponent<engine::RectTransform>();
    if (tabRect) tabRect->SetSizeDelta(engine::Vec2(tabRect->SizeDelta().x, m_Grid->AnchoredPosition().y + gridHeight));
}
