#pragma once
// What interface handlers learn about a pointer: positions in window pixels (origin top-left,
// y down) and the objects the event system has tied to the current press.
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;            // 0 the mouse, touches from 1
    Vec2 position{0};             // now
    Vec2 delta{0};                // since this pointer's previous event
    Vec2 pressPosition{0};        // where the current press began
    SceneObject* pointerEnter = nullptr;     // topmost raycast target under the pointer
    SceneObject* pointerPress = nullptr;     // handler of the press (down, else click)
    SceneObject* rawPointerPress = nullptr;  // raycast target the press landed on
    SceneObject* pointerDrag = nullptr;      // handler of drags for this press
    bool dragging = false;
    bool eligibleForClick = false;  // cleared once a drag begins
    bool useDragThreshold = true;   // potential-drag handlers may turn it off
};

}  // namespace engine
