#pragma once
// One slot of the weapon bar: shows a card of the deck (the weapon's picture) and hands the card
// and its position to the bar when tapped.
#include "engine/scene/ComponentRegistry.h"
#include "weapons/eWeaponType.h"

namespace engine {
class Image;
}
namespace CorvaneSDKSlim {
class ExtendedButton;
}
class ItemData;
class WeaponSelectionManager;

class WeaponButton : public engine::Component {
    ENGINE_COMPONENT(WeaponButton)
public:
    int Index = 0;

    void AssignWeaponTypeAndManager(const ItemData& i_Item, int i_Index);
    void ButtonVisibility(bool i_Visible);

    eWeaponType WeaponType() const { return m_WeaponType; }
    const ItemData* ButtonItemData() const { return m_ButtonItemData; }
    engine::Image* WeaponImage() const { return m_WeaponImage; }
    CorvaneSDKSlim::ExtendedButton* Button() const { return m_Button; }

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnClick();

    CorvaneSDKSlim::ExtendedButton* m_Button = nullptr;
    engine::Image* m_WeaponImage = nullptr;
    WeaponSelectionManager* m_Manager = nullptr;
    eWeaponType m_WeaponType = eWeaponType::Knife;
    const ItemData* m_ButtonItemData = nullptr;
};
