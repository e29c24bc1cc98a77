#pragma once
// Owns the scene objects, runs the component lifecycle and the frame phases, finds objects and
// components, and defers destruction to the end of the frame. One scene is current at a time.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Scheduler.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game runs in (set by the application, or by a test fixture).
    static Scene* Current();
    static void SetCurrent(Scene* i_Scene);

    SceneObject* CreateObject(std::string i_Name, SceneObject* i_Parent = nullptr);
    // Destroys at the end of the frame; the object stops being found at once.
    void Destroy(SceneObject& i_Object);
    // Removes from the hierarchy at once (memory is still released at the end of the frame).
    void DestroyImmediate(SceneObject& i_Object);
    // Destroys every root not marked KeepOnClear.
    void Clear();

    size_t RootCount() const { return m_Roots.size(); }
    SceneObject* GetRoot(size_t i) const { return i < m_Roots.size() ? m_Roots[i].get() : nullptr; }
    // Depth-first over roots and their descendants; inactive objects are found too.
    SceneObject* Find(std::string_view i_Name) const;

    template <class T>
    T* FindComponent(bool i_IncludeInactive = false) const {
        for (Component* c : m_Components)
            if (!c->m_Destroyed && (i_IncludeInactive || c->IsActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    void FindComponents(std::vector<T*>& o_Out, bool i_IncludeInactive = false) const {
        for (Component* c : m_Components)
            if (!c->m_Destroyed && (i_IncludeInactive || c->IsActiveAndEnabled()))
                if (auto* t = dynamic_cast<T*>(c)) o_Out.push_back(t);
    }

    // While a batch is open, new components wait; closing the outermost batch wakes them all in
    // execution order (Awake, then OnEnable, per component).
    void BeginBatch() { ++m_BatchDepth; }
    void EndBatch();
    // Closes a batch without waking anything (it failed part-way); never throws.
    void AbandonBatch() noexcept {
        if (m_BatchDepth > 0) --m_BatchDepth;
    }

    // Frame phases, called by the application.
    void FixedUpdate();
    void Update();  // Start for components that have not started, then Update
    void LateUpdate();
    void EndOfFrame();  // runs OnDestroy and frees destroyed objects

    Scheduler& GetScheduler() { return m_Scheduler; }
    size_t ComponentCount() const { return m_Components.size(); }

    // Raised when an object is destroyed (before its memory goes), for engine services that
    // hold references to objects (tweens, physics, rendering).
    Event<SceneObject&> OnObjectDestroyed;
    // Raised by every scene as it goes away, after its objects were released, for engine services
    // that follow scenes coming and going. The event itself is never destroyed.
    static Event<Scene&>& OnSceneDestroyed();

private:
    friend class SceneObject;
    friend class Component;
    void Register(Component* i_Component);
    void Wake(Component* i_Component);  // Awake if needed, then OnEnable if it should be enabled
    void Sleep(Component* i_Component);  // OnDisable if it was enabled
    void MarkDestroyed(SceneObject& i_Object);
    void DestroyComponent(Component& i_Component);
    void Snapshot();
    std::unique_ptr<SceneObject> TakeRoot(SceneObject& i_Object);
    void AddRoot(std::unique_ptr<SceneObject> i_Object);

    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    std::vector<Component*> m_Components;  // sorted by (execution order, creation) when !m_Unsorted
    std::vector<Component*> m_Scratch;
    std::vector<Component*> m_Pending;  // woken when the batch closes
    std::vector<std::unique_ptr<std::vector<Component*>>> m_WakeLists;  // one per nested close of a batch
    size_t m_WakeDepth = 0;
    std::vector<std::unique_ptr<SceneObject>> m_Graveyard;
    std::vector<SceneObject*> m_DestroyedInPlace;  // destroyed, still in the hierarchy
    std::vector<Component*> m_DestroyedComponents;  // removed singly, freed at the end of frame
    Scheduler m_Scheduler;
    uint64_t m_NextSequence = 1;
    int m_BatchDepth = 0;
    bool m_Unsorted = false;
    bool m_HasDestroyed = false;
};

// Opens a creation batch for the current scope. Close() wakes what was created; waking runs
// components' Awake, which may throw (bad content), so it is never left to the destructor: a batch
// left unclosed (by an exception) only gives up its nesting level, and its components wake when
// the next outermost batch closes.
class SceneBatch {
public:
    explicit SceneBatch(Scene& i_Scene) : m_Scene(i_Scene), m_Unwinding(std::uncaught_exceptions()) {
        m_Scene.BeginBatch();
    }
    ~SceneBatch() {
        if (!m_Open) return;
        // Left open with no exception on its way: a Close() is missing, and what the batch made
        // sleeps until another batch closes. Said on stderr, since the game's log is off.
        if (std::uncaught_exceptions() <= m_Unwinding)
            std::fputs("engine: a scene batch was left without Close(); its objects wake with the next batch\n", stderr);
        m_Scene.AbandonBatch();
    }
    void Close() {
        if (!m_Open) return;
        m_Open = false;
        m_Scene.EndBatch();
    }
    SceneBatch(const SceneBatch&) = delete;
    SceneBatch& operator=(const SceneBatch&) = delete;

private:
    Scene& m_Scene;
    int m_Unwinding;
    bool m_Open = true;
};

}  // namespace engine
