/*
 * Shows the weapon currently selected in ShopManager, reading it again at every enable instead of
 * listening for changes.
 */
#include "economy/SelectionItem.h"

#include "economy/ShopManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(SelectionItem)

void SelectionItem::BindRefs() {
    if (m_Bound) return;
    m_Bound = true;
    m_UnlockedImagePreview = CorvaneSDKSlim::ChildRefs::Require<engine::Image>(*this, "Preview");
    m_Button = GetComponent<CorvaneSDKSlim::ExtendedButton>();
}

void SelectionItem::OnEnable() {
    BindRefs();
    Item = ShopManager::IsInstanceNull() ? nullptr : ShopManager::Instance()->GetSelectedItem(eItemType::Weapon);
    // An item without a shop sprite shows its reward sprite; with no selected weapon the previous
    // picture stays.
    if (m_UnlockedImagePreview && Item)
        m_UnlockedImagePreview->SetSprite(Item->ShopSprite.IsSet() ? Item->ShopSprite.name : Item->RewardSprite.name);
}
