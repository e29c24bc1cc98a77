/*
 * Registers the component; its layout behaviour comes from LayoutGroup, set to the horizontal
 * axis.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(engine::HorizontalLayoutGroup)
