/*
 * Drives the interface of one scene from three frame hooks. The input hook sizes the canvases and
 * processes events; the render hook sizes them again and rebuilds the draw list by walking each
 * draw root with Visit; the end-of-frame hook releases scripted pointer events for the next frame.
 * Layout makes the same walk without drawing. Visit works from parent to child, because
 * rectangles, alpha and clips all derive from what the parent has already settled.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"

namespace engine {
namespace {
UiSystem* s_CurrentUiSystem = nullptr;

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // An empty clip keeps a tiny positive size: a zero width means "no clipping" to the list.
    return {x0, y0, std::max(x1 - x0, 1e-3f), std::max(y1 - y0, 1e-3f)};
}
}  // namespace

UiSystem::UiSystem(Application& i_App) : UiSystem(i_App, Options{}) {}

UiSystem::UiSystem(Application& i_App, const Options& i_Options)
    : m_App(i_App), m_Scene(i_App.GetScene()), m_Options(i_Options) {
    if (m_Options.loadFonts) {
        FontLibrary::Get(FontStyle::Normal);
        FontLibrary::Get(FontStyle::Bold);
    }
    if (m_Options.createSprites) SpriteFactory::CreateDefaults();
    m_Roots.reserve(16);
    m_Clips.reserve(16);
    m_Script.reserve(16);
    m_Hooks.push_back(m_App.AddHook(FrameStage::Input, [this](float) { RunInput(); }));
    m_Hooks.push_back(m_App.AddHook(FrameStage::Render, [this](float) { RunRender(); }));
    m_Hooks.push_back(m_App.AddHook(FrameStage::EndOfFrame, [this](float) { PushScheduled(); }));
    m_Scene.OnObjectDestroyed.Subscribe(this, [this](SceneObject& o) { m_Events.OnObjectDestroyed(o); });
    // The scene may be destroyed before this system; the flag then keeps the destructor from
    // touching it.
    Scene::OnSceneDestroyed().Subscribe(this, [this](Scene& s) {
        if (&s == &m_Scene) m_SceneAlive = false;
    });
    s_CurrentUiSystem = this;
}

UiSystem::~UiSystem() {
    // The hooks capture this, so they must go before the object does.
    for (int id : m_Hooks) m_App.RemoveHook(id);
    if (m_SceneAlive) m_Scene.OnObjectDestroyed.UnsubscribeAll(this);
    Scene::OnSceneDestroyed().UnsubscribeAll(this);
    // A system made later may have taken over as current; that one is left in place.
    if (s_CurrentUiSystem == this) s_CurrentUiSystem = nullptr;
}

UiSystem* UiSystem::Current() { return s_CurrentUiSystem; }

void UiSystem::RunInput() {
    // The first input hook of the frame begins it; the window's pump (earlier) has queued events.
    if (Pointer::BegunFrame() != Time::FrameCount()) {
        Pointer::BeginFrame();
        Keyboard::BeginFrame();
        TextInput::BeginFrame();
    }
    // Done before Process so that events meet canvases sized for the present screen.
    UpdateCanvases();
    m_Events.Process(&m_Scene);
}

void UiSystem::UpdateCanvases() {
    const Vec2 screen{static_cast<float>(Pointer::ScreenWidth()), static_cast<float>(Pointer::ScreenHeight())};
    for (Canvas* c : Canvas::Enabled())
        if (&c->GetScene() == &m_Scene) c->UpdateRoot(screen);
}

void UiSystem::Layout() {
    UpdateCanvases();
    Canvas::CollectDrawRoots(m_Roots);
    for (Canvas* c : m_Roots)
        if (&c->GetScene() == &m_Scene) {
            c->GetRectTransform().Ensure();  // a canvas that overrides sorting sits inside another
            Visit(c->GetSceneObject(), 1, c, false);
        }
}

void UiSystem::RunRender() {
    UpdateCanvases();
    m_List.Clear();
    m_Clips.clear();
    m_Drawn = 0;
    Canvas::CollectDrawRoots(m_Roots);
    for (Canvas* c : m_Roots) {
        if (&c->GetScene() != &m_Scene) continue;
        m_Scale = c->ScaleFactor();
        c->GetRectTransform().Ensure();
        Visit(c->GetSceneObject(), 1, c, m_Options.buildDrawList);
    }
}

void UiSystem::Visit(SceneObject& o, float i_Alpha, Canvas* i_Root, bool i_Draw) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    RectTransform* rt = RectTransform::Of(o);
    if (!rt) {
        // A plain object inside a canvas becomes a rectangle filling its parent.
        rt = o.AddComponent<RectTransform>();
        rt->SetAnchors(Vec2(0), Vec2(1));
        rt->SetSizeDelta(Vec2(0));
    }
    float alpha = i_Alpha;
    // A nested canvas that overrides sorting is left to its own root walk, or it would be drawn
    // twice; a disabled one hides its whole subtree.
    if (Canvas* c = rt->GetCanvas(); c && c != i_Root && (!c->IsEnabled() || c->OverrideSorting())) return;
    rt->EnsureLocalFromParent();  // its parent was brought up to date just before
    // Group alphas multiply down the tree: 0.5 above and 0.8 here give 0.4, or 0.8 when parent
    // groups are ignored. That is why zero alpha skips only the drawing below and not the
    // children.
    if (CanvasGroup* g = rt->GetCanvasGroup(); g && g->IsEnabled())
        alpha = (g->IgnoreParentGroups() ? 1.0f : alpha) * g->Alpha();
    // Runs before the child loop, so that changes it makes to the children are in place when they
    // are visited.
    if (LayoutGroup* lg = rt->GetLayoutGroup(); lg && lg->IsEnabled()) lg->Apply();
    if (i_Draw && alpha > 0)
        if (Graphic* g = rt->GetGraphic(); g && g->IsActiveAndEnabled()) {
            g->Draw(m_List, alpha, m_Scale);
            ++m_Drawn;
        }
    RectMask* mask = rt->GetMask();
    const bool clips = i_Draw && mask && mask->IsEnabled();
    // Pushed after this object's own graphic, so the mask limits only its descendants. Each entry
    // is already cut by the ones above it, and the pop after the child loop must match this push.
    if (clips) {
        const engine::Rect r = mask->ClipRect();
        m_Clips.push_back(m_Clips.empty() ? r : Intersect(m_Clips.back(), r));
        m_List.PushClip(m_Clips.back());
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* child = o.GetChild(i)) Visit(*child, alpha, i_Root, i_Draw);
    if (clips) {
        m_List.PopClip();
        m_Clips.pop_back();
    }
}

void UiSystem::SchedulePointer(const PointerEvent& i_Event, uint64_t i_Frame) {
    // Events for the very next frame go straight to the pointer queue.
    if (i_Frame <= Time::FrameCount() + 1) Pointer::Push(i_Event);
    else m_Script.push_back({i_Frame, i_Event});
}

void UiSystem::PushScheduled() {
    // With FrameCount at 12 this releases events due at 13 or earlier. The rest are shifted down
    // in place, which keeps their order.
    const uint64_t next = Time::FrameCount() + 1;
    size_t kept = 0;
    for (size_t i = 0; i < m_Script.size(); ++i) {
        if (m_Script[i].frame <= next) Pointer::Push(m_Script[i].event);
        else m_Script[kept++] = m_Script[i];
    }
    m_Script.resize(kept);
}

}  // namespace engine
