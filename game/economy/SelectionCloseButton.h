#pragma once
// Leaves the deck selection without changing the deck.
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {
class ExtendedButton;
}

class SelectionCloseButton : public engine::Component {
    ENGINE_COMPONENT(SelectionCloseButton)
protected:
    void OnEnable() override;

private:
    CorvaneSDKSlim::ExtendedButton* m_Button = nullptr;
};
