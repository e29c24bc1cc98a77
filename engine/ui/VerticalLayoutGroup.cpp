/*
 * Registers the component; its constructor picks the vertical axis for LayoutGroup.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(engine::VerticalLayoutGroup)
