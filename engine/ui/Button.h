#pragma once
// A selectable that raises OnClick when a press is released over it, while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEventData& i_Data) override;
    // Clicks from code, with the same conditions as a pointer click.
    void Press();
};

}  // namespace engine
