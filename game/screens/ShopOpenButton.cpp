/*
 * Makes a click on the button of its own object open the shop on the tab given by ItemType.
 */
#include "screens/ShopOpenButton.h"

#include "economy/ShopManager.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ShopOpenButton)

namespace CorvaneSDKSlim {

void ShopOpenButton::Reflect(engine::Reflector& r) { r("ItemType", ItemType); }

void ShopOpenButton::Awake() { m_Button = GetSceneObject().GetComponent<ExtendedButton>(); }

void ShopOpenButton::OnEnable() {
    if (!m_Button) return;
    // The handler gets a copy, so a later change of ItemType counts only from the next enabling.
    const eItemType type = ItemType;
    m_Button->Setup([type] {
        if (!ShopManager::IsInstanceNull()) ShopManager::Instance()->OpenShop(type);
    });
}

}  // namespace CorvaneSDKSlim
