/*
 * Opens one kind of shop on a click and lights its highlight while that kind is open. OnEnable
 * binds the child references, sets up the click and subscribes to the shop's open and close
 * events, which then drive the highlight; OnDisable drops both subscriptions. The notification is
 * switched off at start.
 */
#include "economy/OpenShopButton.h"

#include "economy/ShopManager.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(OpenShopButton)

using CorvaneSDKSlim::ChildRefs;

void OpenShopButton::Reflect(engine::Reflector& r) { r("m_ShopType", m_ShopType); }

void OpenShopButton::BindRefs() {
    if (m_Bound) return;
    // Marked first, so the lookups run once even when a child is missing.
    m_Bound = true;
    m_Button = GetComponentInChildren<CorvaneSDKSlim::ExtendedButton>(true);
    if (!m_Button) ChildRefs::Require<CorvaneSDKSlim::ExtendedButton>(*this, "(its button)");
    m_Scaler = ChildRefs::RequireObject(*this, "ButtonImage");
    m_Notification = ChildRefs::RequireObject(*this, "Notification");
    m_Highlight = ChildRefs::RequireObject(*this, "Highlight");
}

void OpenShopButton::SetupButton() {
    if (!m_Button) return;
    // The callback captures a copy of the kind, not this component, so it does not depend on the
    // button object's lifetime.
    const eItemType type = m_ShopType;
    m_Button->Setup([type] {
        if (!ShopManager::IsInstanceNull()) ShopManager::Instance()->OpenShop(type);
    });
}

void OpenShopButton::OnEnable() {
    BindRefs();
    SetupButton();
    ShopManager::OnShopOpen.Subscribe(this, &OpenShopButton::OnShopOpen);
    ShopManager::OnShopClose.Subscribe(this, &OpenShopButton::OnShopClose);
    // The shop may have opened before this button was enabled, in which case its event was missed;
    // the highlight is therefore set from the current state.
    if (m_Highlight && !ShopManager::IsInstanceNull()) m_Highlight->SetActive(ShopManager::Instance()->ActiveShop() == m_ShopType);
}

void OpenShopButton::OnDisable() {
    ShopManager::OnShopOpen.Unsubscribe(this, &OpenShopButton::OnShopOpen);
    ShopManager::OnShopClose.Unsubscribe(this, &OpenShopButton::OnShopClose);
}

void OpenShopButton::Start() {
    // Whether a new affordable item should light the notification is left open; it stays off.
    if (m_Notification) m_Notification->SetActive(false);
}

void OpenShopButton::OnShopOpen(eItemType i_Type) {
    SetupButton();
    if (m_Highlight) m_Highlight->SetActive(i_Type == m_ShopType);
}

// The kind is ignored: closing whichever shop was open leaves no button lit.
void OpenShopButton::OnShopClose(eItemType) {
    if (m_Highlight) m_Highlight->SetActive(false);
}
