/*
 * Passes on the window size and density held by Pointer and derives the aspect ratio from them.
 */
#include "engine/platform/Screen.h"

#include "engine/input/Pointer.h"

namespace engine {

int Screen::Width() { return Pointer::ScreenWidth(); }
int Screen::Height() { return Pointer::ScreenHeight(); }
float Screen::Dpi() { return Pointer::Dpi(); }
// A height of 0 gives 1 instead of dividing by zero.
float Screen::Aspect() { return Height() > 0 ? static_cast<float>(Width()) / static_cast<float>(Height()) : 1.0f; }

}  // namespace engine
