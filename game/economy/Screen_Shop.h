#pragma once
// The shop screen: the tabs of one kind in a scroll list, the battle deck and its selection
// panel for weapons, the tour overlay while the tutorial runs, and the buttons out. Opened and
// closed only through the shop manager.
//
// Life: closed -> open on a kind (OnShopOpen) -> [weapon chosen: deck selection, list locked at
// the top, deck wiggling -> slot clicked or selection closed] -> closed by the close button.
#include "economy/eItemType.h"
#include "engine/tween/Tween.h"
#include "ui/MenuScreenBase.h"

namespace engine {
class ScrollRect;
}
class ShopSelection;
class TutorialController_v2;

namespace CorvaneSDKSlim {

class Screen_Shop : public MenuScreenBase {
    ENGINE_COMPONENT(Screen_Shop)
public:
    void SetRefs() override;

    engine::ScrollRect* ScrollList() const { return m_ScrollRect; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShopOpen(eItemType i_Type);
    void OnDeckSelection(bool i_Open);
    void OnCloseTutorial();
    void OnCloseButton();
    void ScrollToTop(float i_Duration);
    void SetTutorialVisible(bool i_Visible);

    ExtendedButton* m_CloseButton = nullptr;
    engine::SceneObject* m_CashButton = nullptr;  // optional: the random-cash offer of the skin shop
    engine::ScrollRect* m_ScrollRect = nullptr;
    engine::SceneObject* m_BattleDeck = nullptr;
    ::ShopSelection* m_ShopSelection = nullptr;
    engine::SceneObject* m_SelectionButton = nullptr;
    ::TutorialController_v2* m_Tutorial = nullptr;
    engine::Tween m_ScrollTween;
};

}  // namespace CorvaneSDKSlim
