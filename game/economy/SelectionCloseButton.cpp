/*
 * Points the button on its own object at ShopManager::CloseSelectionDeck at every enable, keeping
 * the button once it is found.
 */
#include "economy/SelectionCloseButton.h"

#include "economy/ShopManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(SelectionCloseButton)

void SelectionCloseButton::OnEnable() {
    if (!m_Button) m_Button = GetComponent<CorvaneSDKSlim::ExtendedButton>();
    if (m_Button)
        m_Button->Setup([] {
            if (!ShopManager::IsInstanceNull()) ShopManager::Instance()->CloseSelectionDeck();
        });
}
