/*
 * Pointer clicks and clicks from code share Press, which drops them unless the button is active,
 * enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnAnyClick.InvokeSafe(*this);
    OnClick.InvokeSafe();
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Button)
