#pragma once
// Children side by side, left to right.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

}  // namespace engine
