#pragma once
// One shop (one item kind): its items in array order, grouped by rarity for the tabs.
#include <map>
#include <vector>

#include "economy/ItemData.h"
#include "economy/TabData.h"
#include "engine/core/Math.h"

class ShopData {
public:
    std::vector<ItemData> m_Items;
    eItemType m_ItemType = eItemType::Skin;
    std::map<eItemRarity, std::vector<int>> m_ItemsDictionary;  // rarity -> item indices, array order
    std::vector<eItemRarity> m_UsedRarity;                       // in order of first appearance
    TabData ShopTabData;
    engine::Vec2 PreviewOffset{0, 0};  // where the item picture sits inside a slot
    engine::Vec2 PreviewSize{1, 1};    // and how large it is
    bool IsSelectable = true;  // clicking an owned item selects it

    // Index and type from the array; rarity groups and each item's order within its group.
    void IndexItems();

    void Reflect(engine::Reflector& r);
};
