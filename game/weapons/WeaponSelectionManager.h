#pragma once
// The bar of three weapon buttons shown at each of the player's turns. It deals from a deck of the
// weapons the player placed in the shop's battle deck: the buttons show the next three cards; a
// chosen card goes to the back and its button takes the card at the front. On the first level the
// deck starts with two fixed cards and the buttons are revealed one per throw (first, then second,
// then all three, after which the tutorial is recorded as done).
#include <vector>

#include "engine/scene/ComponentRegistry.h"

class ItemData;
class WeaponButton;

class WeaponSelectionManager : public engine::Component {
    ENGINE_COMPONENT(WeaponSelectionManager)
public:
    static constexpr int kDealt = 3;
    // Shop deck cards the first level's deck opens with, and the weapon values it leaves out.
    static constexpr int kTutorialFirstCard = 0;
    static constexpr int kTutorialSecondCard = 6;
    static constexpr int kTutorialMinWeapon = 2;

    // Builds the deck for the current level and fills the buttons.
    void InitializeWeapon();
    void WeaponManagerVisibility(bool i_Visible);
    // The player's choice: arms the fighter, swaps the card, hides the bar, starts the turn.
    void SetWeapon(const ItemData& i_Item, int i_ButtonIndex);

    const std::vector<const ItemData*>& Deck() const { return m_GamePlayDeckedItems; }
    const std::vector<WeaponButton*>& Buttons() const { return m_Buttons; }
    int ThrownCount() const { return m_ThrownCount; }
    bool IsShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StandardDeck();
    void TutorialDeck();
    void DealButtons();
    void ShowButton(int i_Index);
    void ShuffleDeck();
    void OnPlayerThrown();

    engine::SceneObject* m_Holder = nullptr;
    std::vector<WeaponButton*> m_Buttons;
    std::vector<const ItemData*> m_GamePlayDeckedItems;
    int m_ThrownCount = 0;
};
