#pragma once
// Dresses a model in the shop's choice: of the skin pieces below it, shows the one named after
// the selected item of its kind and hides the rest, again whenever the selection changes.
#include <vector>

#include "economy/ItemData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim::Shop {
class Skin;
}

class SkinSelector : public engine::Component {
    ENGINE_COMPONENT(SkinSelector)
public:
    engine::Event<CorvaneSDKSlim::Shop::Skin&> OnSelected;

    void Reflect(engine::Reflector& r) override;
    void SetRefs();
    // Applies the item: ignored for another kind, or (unless the selector previews any item) when
    // it is not the selected one.
    void onSelectItem(const ItemData& i_Item);
    // Shows one of the pieces, drawn from the game's random stream.
    void SelectRandom();
    void DisableAllItems();

    CorvaneSDKSlim::Shop::Skin* ActiveSkin() const;
    const std::vector<CorvaneSDKSlim::Shop::Skin*>& Skins() const { return m_Skins; }

protected:
    virtual bool IsAllowPossibleSelection() const { return false; }
    void OnEnable() override;
    void OnDisable() override;

    std::vector<CorvaneSDKSlim::Shop::Skin*> m_Skins;
    eItemType m_Type = eItemType::Skin;
    bool m_IsManualSelection = false;
    // A manual selector that dresses its model by the stored level each time it is shown (the
    // opponent: a different look per level, without a draw from the game's random stream, so a
    // seed's duels replay as before).
    bool m_IsSelectByLevel = false;

private:
    void Show(CorvaneSDKSlim::Shop::Skin& i_Skin);
    bool m_RefsSet = false;
};
