/*
 * Takes objects and components from creation through waking and the frame phases to release.
 * Register numbers a new component, then wakes it at once or leaves it pending for EndBatch; the
 * phases run over a sorted copy of the component list. Destruction has two halves: marking runs
 * OnDisable and sets flags right away, while EndOfFrame later runs OnDestroy and frees memory.
 * Hooks may call back into the scene, so lists are swapped out or copied before they are walked.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/StableSort.h"

namespace engine {
namespace {
Scene* s_CurrentScene = nullptr;

// Ties return false, so equal orders count as already in place and a stable sort keeps them as
// they were queued.
bool RunsBefore(const Component* a, const Component* b) {
    const int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : false;
}
}  // namespace

Scene::Scene() {
    if (!s_CurrentScene) s_CurrentScene = this;
    m_Components.reserve(256);
    m_Scratch.reserve(256);
}

Scene::~Scene() {
    // Tear down without running game hooks into half-destroyed managers: disable, then free.
    for (auto& r : m_Roots) MarkDestroyed(*r);
    for (auto& r : m_Roots) m_Graveyard.push_back(std::move(r));
    m_Roots.clear();
    m_Scheduler.Clear();
    EndOfFrame();
    if (s_CurrentScene == this) s_CurrentScene = nullptr;
    OnSceneDestroyed().InvokeSafe(*this);
}

Event<Scene&>& Scene::OnSceneDestroyed() {
    // Never freed, so a scene destroyed during static teardown can still raise it.
    static auto* s_Event = new Event<Scene&>();
    return *s_Event;
}

Scene* Scene::Current() { return s_CurrentScene; }
void Scene::SetCurrent(Scene* i_Scene) { s_CurrentScene = i_Scene; }

SceneObject* Scene::CreateObject(std::string i_Name, SceneObject* i_Parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(i_Name));
    SceneObject* raw = obj.get();
    if (i_Parent) {
        raw->m_Parent = i_Parent;
        i_Parent->m_Children.push_back(std::move(obj));
        raw->m_ActiveInHierarchy = i_Parent->m_ActiveInHierarchy;
    } else {
        raw->m_ActiveInHierarchy = true;
        m_Roots.push_back(std::move(obj));
    }
    return raw;
}

void Scene::Register(Component* c) {
    c->m_Sequence = m_NextSequence++;
    // Comparing with the last entry is enough while the list is sorted: after orders 0 and 5,
    // another 5 keeps it sorted, but a 0 sets the flag and the next Snapshot sorts.
    if (!m_Components.empty() && RunsBefore(c, m_Components.back())) m_Unsorted = true;
    m_Components.push_back(c);
    if (!c->m_Object->m_ActiveInHierarchy) return;
    if (m_BatchDepth > 0) m_Pending.push_back(c);
    else Wake(c);
}

void Scene::Wake(Component* c) {
    if (c->m_Destroyed || !c->m_Object->m_ActiveInHierarchy) return;
    if (!c->m_Awoken) {
        c->m_Awoken = true;
        c->Awake();
    }
    // Awake may have destroyed, disabled or deactivated the component, so everything is checked
    // again. A disabled component still gets Awake, just not OnEnable.
    if (c->m_Destroyed || !c->m_Enabled || c->m_EnableCalled || !c->m_Object->m_ActiveInHierarchy) return;
    c->m_EnableCalled = true;
    c->OnEnable();
}

void Scene::Sleep(Component* c) {
    if (!c->m_EnableCalled) return;
    // Cleared first, so a nested call from OnDisable cannot run the hook twice.
    c->m_EnableCalled = false;
    c->OnDisable();
}

void Scene::EndBatch() {
    assert(m_BatchDepth > 0);
    if (--m_BatchDepth > 0) return;
    // Components woken here may open batches or add components of their own.
    // Each nesting level wakes from its own list, kept (with its capacity) for the next batch.
    if (m_WakeLists.size() <= m_WakeDepth) m_WakeLists.push_back(std::make_unique<std::vector<Component*>>());
    // The reference survives growth of m_WakeLists by nested closes, because each list sits in its
    // own heap allocation.
    std::vector<Component*>& wake = *m_WakeLists[m_WakeDepth];
    ++m_WakeDepth;
    try {
        while (!m_Pending.empty()) {
            wake.clear();
            // Emptying m_Pending first lets hooks queue more components without disturbing this
            // walk; the outer loop picks up what is left there.
            wake.swap(m_Pending);
            StableSort(wake.begin(), wake.end(), RunsBefore);
            for (Component* c : wake) Wake(c);
        }
    } catch (...) {
        wake.clear();
        --m_WakeDepth;
        throw;
    }
    wake.clear();
    --m_WakeDepth;
}

void Scene::Snapshot() {
    if (m_Unsorted) {
        std::stable_sort(m_Components.begin(), m_Components.end(), [](const Component* a, const Component* b) {
            const int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
            return oa != ob ? oa < ob : a->m_Sequence < b->m_Sequence;
        });
        m_Unsorted = false;
    }
    // Hooks may add components, which can reallocate m_Components, so the phases walk this copy
    // and newcomers wait for the next phase. EndOfFrame must not run inside a phase: it frees
    // components the copy still points to.
    m_Scratch.assign(m_Components.begin(), m_Components.end());
}

// Does not test m_Started, so a component enabled since the last Update can get FixedUpdate before
// Start.
void Scene::FixedUpdate() {
    Snapshot();
    for (Component* c : m_Scratch)
        if (!c->m_Destroyed && c->m_EnableCalled) c->FixedUpdate();
}

void Scene::Update() {
    Snapshot();
    for (Component* c : m_Scratch)
        if (!c->m_Destroyed && c->m_EnableCalled && !c->m_Started) {
            c->m_Started = true;
            c->Start();
        }
    // A separate pass, so the Start calls above finish before the first Update. A component
    // enabled after its turn in that pass is still unstarted and waits for the next Update phase.
    for (Component* c : m_Scratch)
        if (!c->m_Destroyed && c->m_EnableCalled && c->m_Started) c->Update();
}

void Scene::LateUpdate() {
    Snapshot();
    for (Component* c : m_Scratch)
        if (!c->m_Destroyed && c->m_EnableCalled && c->m_Started) c->LateUpdate();
}

SceneObject* Scene::Find(std::string_view i_Name) const {
    for (auto& r : m_Roots) {
        if (r->m_Destroyed) continue;
        if (r->m_Name == i_Name) return r.get();
        if (SceneObject* f = r->FindDeep(i_Name)) return f;
    }
    return nullptr;
}

void Scene::MarkDestroyed(SceneObject& o) {
    if (o.m_Destroyed) return;
    o.m_Destroyed = true;
    m_HasDestroyed = true;
    for (auto& c : o.m_Components) {
        if (c->m_Destroyed) continue;
        Sleep(c.get());
        c->m_Destroyed = true;
        m_Scheduler.CancelAll(c.get());
    }
    for (auto& ch : o.m_Children) MarkDestroyed(*ch);
}

void Scene::Destroy(SceneObject& i_Object) {
    if (i_Object.m_Destroyed) return;
    MarkDestroyed(i_Object);
    // The object stays in its owner's list until EndOfFrame; look-ups by name skip it through its
    // flag.
    m_DestroyedInPlace.push_back(&i_Object);
}

void Scene::DestroyImmediate(SceneObject& i_Object) {
    const bool wasDestroyed = i_Object.m_Destroyed;
    MarkDestroyed(i_Object);
    // Leaves the graveyard as its only queue. A second call finds no parent and no root entry, so
    // nothing is added twice.
    if (wasDestroyed) std::erase(m_DestroyedInPlace, &i_Object);
    if (i_Object.m_Parent) m_Graveyard.push_back(i_Object.m_Parent->DetachChild(i_Object));
    else if (auto root = TakeRoot(i_Object)) m_Graveyard.push_back(std::move(root));
}

void Scene::Clear() {
    // Collected first because Destroy runs OnDisable, which may change m_Roots.
    std::vector<SceneObject*> doomed;
    for (auto& r : m_Roots)
        if (!r->m_KeepOnClear) doomed.push_back(r.get());
    for (SceneObject* o : doomed) Destroy(*o);
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject& i_Object) {
    for (auto it = m_Roots.begin(); it != m_Roots.end(); ++it)
        if (it->get() == &i_Object) {
            auto owned = std::move(*it);
            m_Roots.erase(it);
            return owned;
        }
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<SceneObject> i_Object) { m_Roots.push_back(std::move(i_Object)); }

void Scene::DestroyComponent(Component& c) {
    if (c.m_Destroyed) return;
    Sleep(&c);
    c.m_Destroyed = true;
    m_Scheduler.CancelAll(&c);
    m_DestroyedComponents.push_back(&c);
    m_HasDestroyed = true;
}

void Scene::EndOfFrame() {
    if (!m_HasDestroyed) return;
    // Reset before any hook runs, so that destruction asked for by OnDestroy sets it again and is
    // noticed by a later pass.
    m_HasDestroyed = false;
    // Components removed on their own (their object lives on).
    std::vector<Component*> single;
    single.swap(m_DestroyedComponents);
    for (Component* c : single) {
        SceneObject* o = c->m_Object;
        if (o->m_Destroyed) continue;  // freed with its object below
        if (c->m_Awoken) c->OnDestroy();
        std::erase(m_Components, c);
        std::erase_if(o->m_Components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Objects destroyed in place leave the hierarchy now.
    std::vector<SceneObject*> inPlace;
    inPlace.swap(m_DestroyedInPlace);
    for (SceneObject* o : inPlace) {
        // Skip objects whose ancestor already left (they travel with it).
        if (o->m_Parent && o->m_Parent->m_Destroyed) {
            bool ancestorQueued = false;
            // If a child and then its parent are passed to Destroy, both are queued, and the child
            // is skipped and freed inside the parent. A parent removed by DestroyImmediate is not
            // queued, so the child is taken out by itself.
            for (SceneObject* a = o->m_Parent; a; a = a->m_Parent)
                if (std::find(inPlace.begin(), inPlace.end(), a) != inPlace.end()) ancestorQueued = true;
            if (ancestorQueued) continue;
        }
        if (o->m_Parent) m_Graveyard.push_back(o->m_Parent->DetachChild(*o));
        else if (auto root = TakeRoot(*o)) m_Graveyard.push_back(std::move(root));
    }
    if (m_Graveyard.empty()) return;
    std::vector<std::unique_ptr<SceneObject>> dead;
    dead.swap(m_Graveyard);
    // OnDestroy for every awoken component, children after parents.
    std::vector<SceneObject*> stack;
    // The last entry is popped first, so siblings go in reverse: children A and B are visited as
    // B, B's descendants, then A.
    for (auto& d : dead) stack.push_back(d.get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        OnObjectDestroyed.InvokeSafe(*o);
        for (auto& c : o->m_Components)
            if (c->m_Awoken) c->OnDestroy();
        for (auto& ch : o->m_Children) stack.push_back(ch.get());
    }
    // Must come before dead.clear(), because the test reads components that clear() frees.
    std::erase_if(m_Components, [](const Component* c) { return c->m_Destroyed; });
    dead.clear();
    // OnDestroy may have destroyed more.
    if (m_HasDestroyed) EndOfFrame();
}

}  // namespace engine
