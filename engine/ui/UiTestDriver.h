#pragma once
// Drives the interface like a player, for tests and QA scripts: find a shown element by name and
// tap it, or drag between points. Taps and drags are real pointer events queued through the
// interface system: a tap is a press at the element's centre in the next frame and a release in
// the frame after, so everything in between (press colours, drag thresholds, consumption) runs
// as it does for a finger.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Scene;
class SceneObject;

class UiTestDriver {
public:
    // The first active object of that name with a rectangle, depth-first; null when none.
    static SceneObject* FindActive(std::string_view i_Name, Scene* i_Scene = nullptr);
    // Centre of the named element in window pixels; false when it is not shown.
    static bool CenterOf(std::string_view i_Name, Vec2& o_Window);
    // Whether a tap at the element's centre would land on it (or inside it).
    static bool IsTappable(std::string_view i_Name);

    // False (and nothing queued) when the element is not shown.
    static bool Tap(std::string_view i_Name, int i_PointerId = 0);
    static void TapAt(const Vec2& i_Window, int i_PointerId = 0);
    // Press at i_From next frame, move in i_Moves equal steps (one per frame), release at i_To.
    static void Drag(const Vec2& i_From, const Vec2& i_To, int i_Moves = 10, int i_PointerId = 0);
    static bool DragBy(std::string_view i_Name, const Vec2& i_Delta, int i_Moves = 10, int i_PointerId = 0);
    // Frames a tap or drag queued now needs before it is fully delivered.
    static int FramesFor(int i_Moves) { return i_Moves + 2; }
};

}  // namespace engine
