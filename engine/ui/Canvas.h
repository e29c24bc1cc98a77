#pragma once
// The root of an interface tree, drawn over the 3D frame in window pixels. Root canvases cover
// the screen (scaled by a CanvasScaler on the same object when there is one) and are drawn in
// ascending sort order, ties in hierarchy order; a canvas nested in another is drawn with its
// parent unless it overrides sorting. Disabling the component hides the tree and stops it from
// taking pointers.
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Canvas : public UiBehaviour {
    ENGINE_COMPONENT(Canvas)
public:
    // Camera mode keeps the overlay's layout; it records the camera the window backend draws
    // the canvas with (the interface camera) so the interface can sit in that camera's pass.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    ~Canvas() override;
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode v) { m_RenderMode = v; }
    // The camera of camera mode; opaque here, owned by the renderer.
    Component* WorldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(Component* i_Camera) { m_WorldCamera = i_Camera; }
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float v) { m_PlaneDistance = v; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int v) { m_SortingOrder = v; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool v) { m_OverrideSorting = v; }

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Window pixels per canvas unit (the root's factor for nested canvases).
    float ScaleFactor();

    // Lays the root rectangle over a screen of that size (the interface system, every frame).
    void UpdateRoot(const Vec2& i_Screen);

    // Enabled canvases, and the ones drawn on their own in draw order.
    static const std::vector<Canvas*>& Enabled();
    static void CollectDrawRoots(std::vector<Canvas*>& o_Roots);

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Component* m_WorldCamera = nullptr;
    float m_PlaneDistance = 100;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ScaleFactor = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Canvas::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)
