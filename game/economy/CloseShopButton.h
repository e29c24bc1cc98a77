#pragma once
// The bottom-bar button of the shop that goes back home (closes the shop).
#include "economy/eItemType.h"
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {
class ExtendedButton;
}

class CloseShopButton : public engine::Component {
    ENGINE_COMPONENT(CloseShopButton)
public:
    void BindRefs();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnShopOpen(eItemType);
    void OnShopClose(eItemType);
    void SetupButton();

    CorvaneSDKSlim::ExtendedButton* m_Button = nullptr;
    engine::SceneObject* m_Scaler = nullptr;
    engine::SceneObject* m_Highlight = nullptr;
    bool m_Bound = false;
};
