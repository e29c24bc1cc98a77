/*
 * Keeps the shop's tabs in step with the events ShopManager raises. BindRefs gathers the tab
 * objects once; each shop opening then hands them out by position and records in m_Tabs which
 * rarity each one shows. Later updates and TabOf go through that map, so they reach just the tabs
 * assigned at the latest opening.
 */
#include "economy/ShopTabController.h"

#include "economy/ShopDeck.h"
#include "economy/ShopManager.h"
#include "economy/ShopSelection.h"
#include "economy/ShopTab.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(ShopTabController)

void ShopTabController::BindRefs() {
    if (m_Bound) return;
    m_Bound = true;
    m_AllTabs.clear();
    GetSceneObject().GetComponentsInChildren(m_AllTabs, true);
    for (ShopTab* tab : m_AllTabs) tab->BindRefs();
    if (m_AllTabs.empty()) CorvaneSDKSlim::ChildRefs::Require<ShopTab>(*this, "(a shop tab)");
    // The deck and the selection panel are the screen's, beside the tab list.
    engine::SceneObject* screen = &GetSceneObject();
    while (screen->Parent()) screen = screen->Parent();
    m_ShopDeck = screen->GetComponentInChildren<ShopDeck>(true);
    m_ShopSelection = screen->GetComponentInChildren<ShopSelection>(true);
}

void ShopTabController::OnEnable() {
    BindRefs();
    ShopManager::OnShopOpen.Subscribe(this, &ShopTabController::OnShopOpen);
    ShopManager::OnUpdateShop.Subscribe(this, &ShopTabController::OnUpdateShop);
    ShopManager::onDeckSelection.Subscribe(this, &ShopTabController::OnDeckSelection);
}

void ShopTabController::OnDisable() {
    ShopManager::OnShopOpen.Unsubscribe(this, &ShopTabController::OnShopOpen);
    ShopManager::OnUpdateShop.Unsubscribe(this, &ShopTabController::OnUpdateShop);
    ShopManager::onDeckSelection.Unsubscribe(this, &ShopTabController::OnDeckSelection);
}

ShopTab* ShopTabController::TabOf(eItemRarity i_Rarity) const {
    auto it = m_Tabs.find(i_Rarity);
    return it == m_Tabs.end() ? nullptr : it->second;
}

void ShopTabController::OnShopOpen(eItemType i_Type) {
    for (ShopTab* tab : m_AllTabs) tab->TabVisibility(false);
    m_Tabs.clear();
    ActiveTab = nullptr;
    // With 3 used rarities at least 4 tab objects must exist. With fewer, the return below leaves
    // the tabs hidden, m_Tabs empty and ActiveTab null.
    const std::vector<eItemRarity> rarities = ShopManager::Instance()->GetUsedRarity(i_Type);
    // One tab object more than the used rarities is needed, for the coming-soon tab.
    if (rarities.size() >= m_AllTabs.size()) return;
    for (size_t i = 0; i < rarities.size(); ++i) {
        m_AllTabs[i]->TabVisibility(true);
        m_AllTabs[i]->Initialize(rarities[i]);
        m_Tabs[rarities[i]] = m_AllTabs[i];
    }
    // The size check above keeps this index in range: 3 rarities fill tabs 0 to 2, and tab 3
    // becomes the coming-soon one.
    ShopTab* soon = m_AllTabs[rarities.size()];
    soon->TabVisibility(true);
    soon->Initialize(eItemRarity::ComingSoon);
    m_Tabs[eItemRarity::ComingSoon] = soon;
    if (!m_AllTabs.empty()) ActiveTab = m_AllTabs.front();
}

void ShopTabController::OnUpdateShop(eItemType) {
    // Refills the tabs from the rarities stored at opening, without asking for the used rarities
    // again. Before a shop has opened the map is empty and nothing happens.
    for (auto& [rarity, tab] : m_Tabs)
        if (rarity != eItemRarity::ComingSoon) tab->Initialize(rarity);
}

void ShopTabController::OnDeckSelection(bool i_Open) {
    if (m_ShopSelection) m_ShopSelection->Visibility(i_Open);
    if (!m_ShopDeck) return;
    if (i_Open)
        m_ShopDeck->StartShake();
    else
        m_ShopDeck->StopShake();
}
