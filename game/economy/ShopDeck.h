#pragma once
// The battle deck panel of the weapon shop: eight slots, each showing the weapon stored at its
// deck position; they wiggle while a chosen weapon waits to be placed.
#include <vector>

#include "economy/eItemType.h"
#include "engine/scene/Component.h"

class DeckItem;

class ShopDeck : public engine::Component {
    ENGINE_COMPONENT(ShopDeck)
public:
    void BindRefs();
    void Fill();
    void StartShake();
    void StopShake();
    // Slot index to slot, index 0 first.
    const std::vector<DeckItem*>& DeckItems() const { return m_DeckDictionary; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdateShop(eItemType) { Fill(); }

    std::vector<DeckItem*> m_DeckDictionary;
    bool m_Bound = false;
};
