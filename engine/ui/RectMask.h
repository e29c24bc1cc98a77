#pragma once
// Clips its object's subtree to its rectangle (scroll viewports): drawing is scissored to the
// rectangle's screen bounds and pointers outside it do not reach anything inside.
#include "engine/render/DrawList2D.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask : public UiBehaviour {
    ENGINE_COMPONENT(RectMask)
public:
    ~RectMask() override;
    void Awake() override;
    void OnDestroy() override;
    // Window-pixel bounds of the rectangle.
    engine::Rect ClipRect();
};

}  // namespace engine
