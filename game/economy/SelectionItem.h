#pragma once
// The selected weapon's picture on the selection panel, refreshed each time the panel shows.
#include "economy/ItemData.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
namespace CorvaneSDKSlim {
class ExtendedButton;
}

class SelectionItem : public engine::Component {
    ENGINE_COMPONENT(SelectionItem)
public:
    const ItemData* Item = nullptr;

    void BindRefs();

protected:
    void OnEnable() override;

private:
    engine::Image* m_UnlockedImagePreview = nullptr;
    CorvaneSDKSlim::ExtendedButton* m_Button = nullptr;
    bool m_Bound = false;
};
