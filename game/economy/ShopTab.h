#pragma once
// One rarity tab of the shop: its title, its slots (the items of that rarity that are not in
// the battle deck, up to the tab's slot count) laid out in rows, and the owned counter.
#include <vector>

#include "economy/ItemData.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class ShopItem;

class ShopTab : public engine::Component {
    ENGINE_COMPONENT(ShopTab)
public:
    static constexpr int k_Columns = 3;

    eItemRarity TabRarity = eItemRarity::FirstDrop;
    std::vector<const ItemData*> Items;
    bool IsActive = false;
    bool IsShowNotification = false;

    void BindRefs();
    void Initialize(eItemRarity i_Rarity);
    void TabVisibility(bool i_Visible);

    const std::vector<ShopItem*>& Slots() const { return m_ShopItems; }
    int UnlockedNumber() const { return m_UnlockedNumber; }
    int TotalNumber() const { return m_TotalNumber; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSlotUnlocked(ShopItem& i_Slot);
    void WriteCounter();
    // Shown slots in rows of k_Columns from the top of the grid; the tab's height follows.
    void LayoutGrid();

    engine::Text* m_TabLabel = nullptr;
    std::vector<ShopItem*> m_ShopItems;
    engine::Text* m_UnlockedCounter = nullptr;
    engine::RectTransform* m_Grid = nullptr;
    engine::SceneObject* m_UnlockedCounterRoot = nullptr;
    engine::SceneObject* m_ComingSoonCounterRoot = nullptr;
    int m_UnlockedNumber = 0;
    int m_TotalNumber = 0;
    bool m_Bound = false;
};
