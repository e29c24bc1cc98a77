/*
 * Connects one button to the weapon bar: the bar assigns a card and a position, and a tap sends
 * both back through SetWeapon. The bar then uses the position to refill this same button.
 */
#include "weapons/WeaponButton.h"

#include "economy/ItemData.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"
#include "weapons/WeaponSelectionManager.h"

ENGINE_REGISTER_COMPONENT(WeaponButton)

void WeaponButton::Awake() {
    m_Button = GetComponentInChildren<CorvaneSDKSlim::ExtendedButton>(true);
    if (!m_Button) CorvaneSDKSlim::ChildRefs::Require<CorvaneSDKSlim::ExtendedButton>(*this, "(a button)");
    m_WeaponImage = CorvaneSDKSlim::ChildRefs::Require<engine::Image>(*this, "Weapon Image");
    m_Manager = GetComponentInParent<WeaponSelectionManager>();
}

void WeaponButton::OnEnable() {
    // Buttons forget their listeners whenever they hide, so the slot attaches its own each time.
    if (m_Button) m_Button->Setup([this] { OnClick(); });
}

void WeaponButton::OnClick() {
    // A slot that was never dealt a card has a null item, so tapping it does nothing.
    if (m_Manager && m_ButtonItemData) m_Manager->SetWeapon(*m_ButtonItemData, Index);
}

void WeaponButton::AssignWeaponTypeAndManager(const ItemData& i_Item, int i_Index) {
    // Only the address is kept, so the item must outlive its stay in this slot.
    m_ButtonItemData = &i_Item;
    m_WeaponType = i_Item.m_WeaponType;
    if (m_WeaponImage) m_WeaponImage->SetSprite(i_Item.RewardSprite.name);
    Index = i_Index;
}

void WeaponButton::ButtonVisibility(bool i_Visible) { GetSceneObject().SetActive(i_Visible); }

void WeaponButton::Reflect(engine::Reflector& r) { r("Index", Index); }
