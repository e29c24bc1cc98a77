#pragma once
// Shows one tab per rarity the open shop uses, in catalogue order, then the coming-soon tab; and
// while a weapon waits for its deck slot, the selection panel and the deck's wiggle.
#include <map>
#include <vector>

#include "economy/eItemRarity.h"
#include "economy/eItemType.h"
#include "engine/scene/Component.h"

class ShopTab;
class ShopDeck;
class ShopSelection;

class ShopTabController : public engine::Component {
    ENGINE_COMPONENT(ShopTabController)
public:
    ShopTab* ActiveTab = nullptr;

    void BindRefs();
    // The tab showing that rarity in the open shop; null when none does.
    ShopTab* TabOf(eItemRarity i_Rarity) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShopOpen(eItemType i_Type);
    void OnUpdateShop(eItemType i_Type);
    void OnDeckSelection(bool i_Open);

    std::vector<ShopTab*> m_AllTabs;
    ShopDeck* m_ShopDeck = nullptr;
    ShopSelection* m_ShopSelection = nullptr;
    std::map<eItemRarity, ShopTab*> m_Tabs;
    bool m_Bound = false;
};
