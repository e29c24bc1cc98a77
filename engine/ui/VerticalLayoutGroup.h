#pragma once
// Children one below the other, top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

}  // namespace engine
