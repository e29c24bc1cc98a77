/*
 * Looks up the panel's SelectionItem once and binds it in turn, and shows or hides the whole panel
 * through its scene object.
 */
#include "economy/ShopSelection.h"

#include "economy/SelectionItem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(ShopSelection)

void ShopSelection::BindRefs() {
    if (m_Bound) return;
    // Set before the lookup, so a failed one is not repeated.
    m_Bound = true;
    m_SelectionItem = GetComponentInChildren<SelectionItem>(true);
    if (!m_SelectionItem) CorvaneSDKSlim::ChildRefs::Require<SelectionItem>(*this, "(the selected weapon)");
    else m_SelectionItem->BindRefs();
}

void ShopSelection::Visibility(bool i_Visible) { GetSceneObject().SetActive(i_Visible); }
