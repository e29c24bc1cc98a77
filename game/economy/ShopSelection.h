#pragma once
// The panel that shows the weapon waiting for a deck slot, with its close button.
#include "engine/scene/Component.h"

class SelectionItem;

class ShopSelection : public engine::Component {
    ENGINE_COMPONENT(ShopSelection)
public:
    void BindRefs();
    void Visibility(bool i_Visible);

private:
    SelectionItem* m_SelectionItem = nullptr;
    bool m_Bound = false;
};
