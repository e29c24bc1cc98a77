/*
 * Collects the deck slots below it, numbers them, and fills each with the weapon ShopManager holds
 * at that number. OnEnable binds first, then subscribes and fills at once, because updates raised
 * while the panel was hidden did not reach it.
 */
#include "economy/ShopDeck.h"

#include "economy/DeckItem.h"
#include "economy/ShopManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(ShopDeck)

void ShopDeck::BindRefs() {
    if (m_Bound) return;
    m_Bound = true;
    m_DeckDictionary.clear();
    GetSceneObject().GetComponentsInChildren(m_DeckDictionary, true);
    for (size_t i = 0; i < m_DeckDictionary.size(); ++i) {
        m_DeckDictionary[i]->BindRefs();
        // The index is the position in the collected list, so the order in which slots are found
        // decides which deck position each one shows.
        m_DeckDictionary[i]->SetDeckIndex(static_cast<int>(i));
    }
    if (static_cast<int>(m_DeckDictionary.size()) != ShopsData::kDeckSize)
        CorvaneSDKSlim::ChildRefs::Require<DeckItem>(*this, "(8 deck slots)");
}

void ShopDeck::OnEnable() {
    BindRefs();
    ShopManager::OnUpdateShop.Subscribe(this, &ShopDeck::OnUpdateShop);
    Fill();
}

void ShopDeck::OnDisable() { ShopManager::OnUpdateShop.Unsubscribe(this, &ShopDeck::OnUpdateShop); }

void ShopDeck::Fill() {
    if (ShopManager::IsInstanceNull()) return;
    ShopManager& shop = *ShopManager::Instance();
    for (DeckItem* slot : m_DeckDictionary) slot->Initialize(shop.DeckItemAt(slot->DeckIndex()));
}

void ShopDeck::StartShake() {
    for (DeckItem* slot : m_DeckDictionary) slot->StartShake();
}

void ShopDeck::StopShake() {
    for (DeckItem* slot : m_DeckDictionary) slot->StopShake();
}
