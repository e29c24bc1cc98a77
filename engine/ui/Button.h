#pragma once
// A selectable that raises OnClick when a press is released over it, while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    Event<> OnClick;
    // Raised for every button's click, before its own OnClick: one place for the interface's
    // click feedback (the sound) without each screen wiring it.
    static inline Event<Button&> OnAnyClick;

    void OnPointerClick(const PointerEventData& i_Data) override;
    // Clicks from code, with the same conditions as a pointer click.
    void Press();
};

}  // namespace engine
