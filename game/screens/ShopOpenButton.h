#pragma once
// A welcome-screen shortcut into the shop on one of its tabs.
#include "economy/eItemType.h"
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {

class ExtendedButton;

class ShopOpenButton : public engine::Component {
    ENGINE_COMPONENT(ShopOpenButton)
public:
    eItemType ItemType = eItemType::Weapon;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;

private:
    ExtendedButton* m_Button = nullptr;
};

}  // namespace CorvaneSDKSlim
