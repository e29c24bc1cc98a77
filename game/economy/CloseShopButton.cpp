/*
 * Wires a button to close the shop and keeps a highlight lit while the shop is closed. Enabling
 * binds the children, sets the click action and subscribes to the shop's open and close events;
 * disabling drops both subscriptions.
 */
#include "economy/CloseShopButton.h"

#include "economy/ShopManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(CloseShopButton)

using CorvaneSDKSlim::ChildRefs;

void CloseShopButton::BindRefs() {
    if (m_Bound) return;
    // Set before the look-ups, so they run once even if a child is absent; later uses of the
    // button and highlight therefore test for null.
    m_Bound = true;
    m_Button = GetComponentInChildren<CorvaneSDKSlim::ExtendedButton>(true);
    if (!m_Button) ChildRefs::Require<CorvaneSDKSlim::ExtendedButton>(*this, "(its button)");
    m_Scaler = ChildRefs::RequireObject(*this, "ButtonImage");
    m_Highlight = ChildRefs::RequireObject(*this, "Highlight");
}

void CloseShopButton::SetupButton() {
    if (m_Button)
        m_Button->Setup([] {
            // The manager is looked up at click time, and a click without one does nothing.
            if (!ShopManager::IsInstanceNull()) ShopManager::Instance()->CloseShop();
        });
}

void CloseShopButton::OnEnable() {
    BindRefs();
    SetupButton();
    ShopManager::OnShopOpen.Subscribe(this, &CloseShopButton::OnShopOpen);
    ShopManager::OnShopClose.Subscribe(this, &CloseShopButton::OnShopClose);
}

void CloseShopButton::OnDisable() {
    ShopManager::OnShopOpen.Unsubscribe(this, &CloseShopButton::OnShopOpen);
    ShopManager::OnShopClose.Unsubscribe(this, &CloseShopButton::OnShopClose);
}

void CloseShopButton::Start() {
    if (m_Highlight) m_Highlight->SetActive(true);
}

void CloseShopButton::OnShopOpen(eItemType) {
    SetupButton();
    if (m_Highlight) m_Highlight->SetActive(false);
}

void CloseShopButton::OnShopClose(eItemType) {
    if (m_Highlight) m_Highlight->SetActive(true);
}
