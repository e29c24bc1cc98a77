/*
 * Declares a button tied to one shop kind, with event handlers that switch its highlight.
 */
#pragma once
// A bottom-bar button of the shop that opens one kind; lit while that kind is open.
#include "economy/eItemType.h"
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {
class ExtendedButton;
}

class OpenShopButton : public engine::Component {
    ENGINE_COMPONENT(OpenShopButton)
public:
    void Reflect(engine::Reflector& r) override;
    void BindRefs();
    eItemType ShopType() const { return m_ShopType; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnShopOpen(eItemType i_Type);
    void OnShopClose(eItemType i_Type);
    void SetupButton();

    // Reflected, so the serialized data can choose another kind.
    eItemType m_ShopType = eItemType::Weapon;
    // This and the object pointers below are null until BindRefs and stay null if the child is
    // missing, so test them before use.
    CorvaneSDKSlim::ExtendedButton* m_Button = nullptr;
    engine::SceneObject* m_Scaler = nullptr;
    engine::SceneObject* m_Notification = nullptr;
    engine::SceneObject* m_Highlight = nullptr;
    bool m_Bound = false;
};
