#pragma once
// One shop (one item kind): its items in array order, grouped by rarity for the tabs.
#include <map>
#include <vector>

#include "economy/ItemData.h"

class ShopData {
public:
    std::vector<ItemData> m_Items;
    eItemType m_ItemType = eItemType::Skin;
    std::map<eItemRarity, std::vector<int>> m_ItemsDictionary;  // rarity -> item indices, array order
    std::vector<eItemRarity> m_UsedRarity;                       // in order of first appearance
    bool IsSelectable = true;

    // Index and type from the array; rarity groups and each item's order within its group.
    void IndexItems();

    void Reflect(engine::Reflector& r);
};
