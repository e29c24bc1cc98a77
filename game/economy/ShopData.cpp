#include "economy/ShopData.h"

#include <algorithm>

// Clears first, so it can be run again after m_Items changes. Rarities FirstDrop, SecondDrop,
// FirstDrop give Index 0, 1, 2 and Order 0, 0, 1.
void ShopData::IndexItems() {
    m_ItemsDictionary.clear();
    m_UsedRarity.clear();
    for (size_t i = 0; i < m_Items.size(); ++i) {
        ItemData& item = m_Items[i];
        item.Index = static_cast<int>(i);
        item.ItemType = m_ItemType;
        auto& group = m_ItemsDictionary[item.ItemRarity];
        // An empty group means the rarity is new, so it is listed once.
        if (group.empty()) m_UsedRarity.push_back(item.ItemRarity);
        item.Order = static_cast<int>(group.size());
        group.push_back(item.Index);
    }
}

void ShopData::Reflect(engine::Reflector& r) {
    r("m_ItemType", m_ItemType);
    r("m_Items", m_Items);
    r("ShopTabData", ShopTabData);
    r("PreviewOffset", PreviewOffset);
    r("PreviewSize", PreviewSize);
    r("IsSelectable", IsSelectable);
    // Runs last because indexing copies m_ItemType into the items just read.
    if (r.IsReading()) IndexItems();
}
