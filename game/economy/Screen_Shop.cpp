/*
 * Arranges the shop screen for the item kind being opened and passes closing on to ShopManager.
 * SetRefs binds the screen and the parts below it, OnEnable subscribes to the shop and tutorial
 * events, and those events then drive what is visible. OnShopOpen resets the whole layout, while
 * OnDeckSelection changes only the selection button and the list. The scroll list is shared state:
 * opening unlocks it, a deck selection locks it, and ScrollToTop owns the one tween that moves it.
 */
#include "economy/Screen_Shop.h"

#include <vector>

#include "economy/DeckItem.h"
#include "economy/OpenShopButton.h"
#include "economy/CloseShopButton.h"
#include "economy/ShopDeck.h"
#include "economy/ShopItem.h"
#include "economy/ShopManager.h"
#include "economy/ShopSelection.h"
#include "economy/ShopTab.h"
#include "economy/ShopTabController.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "screens/TutorialController_v2.h"
#include "screens/TutorialManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_Shop)

namespace CorvaneSDKSlim {
namespace {
bool ShopTutorialRuns() { return !TutorialManager::IsInstanceNull() && TutorialManager::Instance()->IsTutorialActive(); }

// Every shop part below the screen binds its children now, so a template missing one stops
// start-up instead of failing when the shop first opens.
template <class T>
void BindShopParts(engine::SceneObject& i_Root) {
    std::vector<T*> parts;
    i_Root.GetComponentsInChildren(parts, true);
    // ShopDeck and ShopItem remember being bound, so the BindRefs call in their own OnEnable does
    // nothing later.
    for (T* p : parts) p->BindRefs();
}
}  // namespace

void Screen_Shop::SetRefs() {
    MenuScreenBase::SetRefs();
    m_CloseButton = ChildRefs::Require<ExtendedButton>(*this, "Close Button");
    // Looked up without Require, so it may be null and is tested before use.
    m_CashButton = GetSceneObject().FindDeep("Cash Button");
    m_ScrollRect = ChildRefs::Require<engine::ScrollRect>(*this, "Scroll View");
    m_BattleDeck = ChildRefs::RequireObject(*this, "Battle Deck");
    // Runs only when the panel object has no ShopDeck. The result is dropped; the call matters
    // only for how Require treats a missing part, and the tab controller below is handled the same
    // way.
    if (m_BattleDeck && !m_BattleDeck->GetComponent<ShopDeck>()) ChildRefs::Require<ShopDeck>(*this, "Battle Deck");
    m_ShopSelection = ChildRefs::Require<::ShopSelection>(*this, "Shop Selection");
    m_SelectionButton = ChildRefs::RequireObject(*this, "Selection Button");
    m_Tutorial = ChildRefs::Require<::TutorialController_v2>(*this, "Tutorial");
    if (!GetSceneObject().GetComponentInChildren<ShopTabController>(true)) ChildRefs::Require<ShopTabController>(*this, "(the tab list)");
    engine::SceneObject& root = GetSceneObject();
    BindShopParts<ShopTabController>(root);
    BindShopParts<ShopTab>(root);
    BindShopParts<ShopItem>(root);
    BindShopParts<ShopDeck>(root);
    BindShopParts<DeckItem>(root);
    BindShopParts<::ShopSelection>(root);
    BindShopParts<OpenShopButton>(root);
    BindShopParts<CloseShopButton>(root);
    BindShopParts<::TutorialController_v2>(root);
}

void Screen_Shop::OnEnable() {
    SetTutorialVisible(false);
    if (m_CloseButton) m_CloseButton->Setup([this] { OnCloseButton(); });
    // The screen hears events only while enabled, so it has to be active before OnShopOpen is
    // raised for that opening to lay it out.
    ShopManager::OnShopOpen.Subscribe(this, &Screen_Shop::OnShopOpen);
    ShopManager::onDeckSelection.Subscribe(this, &Screen_Shop::OnDeckSelection);
    TutorialManager::onCloseTutorial.Subscribe(this, &Screen_Shop::OnCloseTutorial);
}

void Screen_Shop::OnDisable() {
    ShopManager::OnShopOpen.Unsubscribe(this, &Screen_Shop::OnShopOpen);
    ShopManager::onDeckSelection.Unsubscribe(this, &Screen_Shop::OnDeckSelection);
    TutorialManager::onCloseTutorial.Unsubscribe(this, &Screen_Shop::OnCloseTutorial);
    if (m_ScrollTween.IsActive()) m_ScrollTween.Kill(false);
    // Closed with a weapon still waiting for its slot: the choice lapses, wiggle and lock end.
    if (!ShopManager::IsInstanceNull() && ShopManager::Instance()->CanChangeDeck) ShopManager::Instance()->CloseSelectionDeck();
}

void Screen_Shop::SetTutorialVisible(bool i_Visible) {
    if (m_Tutorial) m_Tutorial->TutorialVisibility(i_Visible);
}

void Screen_Shop::OnShopOpen(eItemType i_Type) {
    // Reopened during its closing fade the screen stays active, so its buttons are set up again.
    if (m_CloseButton) m_CloseButton->Setup([this] { OnCloseButton(); });
    // A selection abandoned by closing leaves the list locked, since OnDisable unsubscribes before
    // it calls CloseSelectionDeck and events raised there no longer arrive. Opening therefore
    // always restores scrolling.
    if (m_ScrollRect) {
        m_ScrollRect->SetEnabled(true);
        m_ScrollRect->SetVertical(true);
    }
    if (m_Tutorial) m_Tutorial->HideAllStageData();
    // Weapons show the battle deck and hide the cash button; every other kind does the reverse.
    const bool weapons = i_Type == eItemType::Weapon;
    if (m_BattleDeck) m_BattleDeck->SetActive(weapons);
    if (m_ShopSelection) m_ShopSelection->Visibility(false);
    if (m_SelectionButton) m_SelectionButton->SetActive(false);
    if (m_CashButton) m_CashButton->SetActive(!weapons);
    // Shown afresh on every opening, so the overlay starts over at its first stage.
    SetTutorialVisible(false);
    SetTutorialVisible(weapons && ShopTutorialRuns());
    ScrollToTop(0);
}

void Screen_Shop::OnDeckSelection(bool i_Open) {
    if (m_SelectionButton) m_SelectionButton->SetActive(i_Open);
    // Only opening a selection moves the list. Ending one gives vertical scrolling back and leaves
    // the position alone.
    if (i_Open) ScrollToTop(0.1f);
    if (m_ScrollRect) m_ScrollRect->SetVertical(!i_Open);
}

void Screen_Shop::ScrollToTop(float i_Duration) {
    if (!m_ScrollRect) return;
    // Two tweens writing the same position would fight, so the old one ends first. Leftover scroll
    // movement is stopped for the same reason.
    if (m_ScrollTween.IsActive()) m_ScrollTween.Kill(false);
    m_ScrollRect->StopMovement();
    // A duration of 0 jumps at once, as on opening; a selection glides there in 0.1 seconds.
    // Position 1 is the top of the list.
    if (i_Duration <= 0) {
        m_ScrollRect->SetVerticalNormalizedPosition(1);
        return;
    }
    // The lambdas capture the list itself instead of the screen, and the link ties the tween to
    // the screen's object.
    engine::ScrollRect* scroll = m_ScrollRect;
    m_ScrollTween = engine::Tweens::To([scroll] { return scroll->VerticalNormalizedPosition(); },
                                       [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, 1.0f, i_Duration)
                        .SetEase(engine::Ease::OutCubic)
                        .SetUpdate(true)
                        .SetLink(GetSceneObject());
}

void Screen_Shop::OnCloseTutorial() { SetTutorialVisible(false); }

void Screen_Shop::OnCloseButton() {
    if (ShopManager::IsInstanceNull()) return;
    ShopManager& shop = *ShopManager::Instance();
    // Asked before CloseShop, while ActiveShop still names the shop being left. Closing a shop of
    // another kind does not stop the tutorial.
    if (ShopTutorialRuns() && shop.ActiveShop() == eItemType::Weapon) TutorialManager::Instance()->StopTutorial();
    shop.CloseShop();
}

}  // namespace CorvaneSDKSlim
