#pragma once
// Runs the interface inside an application. At the input stage it begins the frame's pointer,
// keyboard and text input (unless an earlier input hook already did) and routes pointer events
// through the event system; at the render stage it brings every active canvas's layout up to
// date and rebuilds the frame's draw list (its buffers are reused, so an idle screen allocates
// nothing). The window backend draws DrawList(); headless runs may skip drawing and keep only
// layout and events. Attach it after the window, so events pumped this frame are seen this frame,
// and destroy it before the application.
#include <cstdint>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Application;
class Canvas;
class Scene;
class SceneObject;
class RectTransform;

class UiSystem {
public:
    struct Options {
        bool buildDrawList = true;  // headless runs without screenshots may turn it off
        bool loadFonts = true;      // find the fonts now, so a missing font stops start-up
        bool createSprites = true;  // the standard procedural sprites
    };

    explicit UiSystem(Application& i_App);
    UiSystem(Application& i_App, const Options& i_Options);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    EventSystem& Events() { return m_Events; }
    const DrawList2D& DrawList() const { return m_List; }
    bool IsPointerOverUI(int i_PointerId = 0) const { return m_Events.IsPointerOverUI(i_PointerId); }

    // The stages (the hooks call them).
    void RunInput();
    void RunRender();
    // Layout of every active canvas without drawing.
    void Layout();

    // Queues a pointer event to be delivered in frame i_Frame (Time::FrameCount() then).
    void SchedulePointer(const PointerEvent& i_Event, uint64_t i_Frame);
    size_t ScheduledCount() const { return m_Script.size(); }

    // Graphics drawn in the last draw list.
    size_t DrawnGraphics() const { return m_Drawn; }

private:
    void UpdateCanvases();
    void Visit(SceneObject& o, float i_Alpha, Canvas* i_Root, bool i_Draw);
    void PushScheduled();

    Application& m_App;
    Scene& m_Scene;
    Options m_Options;
    EventSystem m_Events;
    DrawList2D m_List;
    std::vector<Canvas*> m_Roots;
    std::vector<engine::Rect> m_Clips;
    struct Scheduled {
        uint64_t frame;
        PointerEvent event;
    };
    std::vector<Scheduled> m_Script;
    std::vector<int> m_Hooks;
    float m_Scale = 1;
    size_t m_Drawn = 0;
    bool m_SceneAlive = true;
};

}  // namespace engine
