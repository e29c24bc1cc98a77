/*
 * Keeps the object tree and its effective active state in step. Adding a component hands it to the
 * scene, which may wake it at once; activating or reparenting recomputes the active flag down the
 * tree inside a batch, so waking starts only after the whole subtree is updated. Ownership moves
 * as a unique_ptr between a parent's child list and the scene's roots.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& i_Scene, std::string i_Name)
    : m_Scene(i_Scene), m_Transform(*this), m_Name(std::move(i_Name)) {}

SceneObject::~SceneObject() = default;

Component* SceneObject::Attach(std::unique_ptr<Component> i_Component) {
    assert(i_Component && !i_Component->m_Object);
    Component* raw = i_Component.get();
    // Must precede Register, which reads the owner and, on an active object outside a batch, runs
    // Awake before AddComponent returns.
    raw->m_Object = this;
    m_Components.push_back(std::move(i_Component));
    m_Scene.Register(raw);
    return raw;
}

void SceneObject::DestroyComponent(Component& i_Component) { m_Scene.DestroyComponent(i_Component); }

void SceneObject::SetActive(bool i_Active) {
    if (m_ActiveSelf == i_Active) return;
    m_ActiveSelf = i_Active;
    const bool parentActive = !m_Parent || m_Parent->m_ActiveInHierarchy;
    SceneBatch batch(m_Scene);
    RefreshActive(parentActive);
    batch.Close();
}

void SceneObject::RefreshActive(bool i_ParentActive) {
    const bool now = i_ParentActive && m_ActiveSelf && !m_Destroyed;
    // Children depend only on this result and their own flags, so an unchanged state ends the
    // walk. Activating an object under an inactive parent just records m_ActiveSelf.
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    if (now) {
        // Queued rather than woken, so the caller must hold a batch open and close it to wake
        // them.
        for (auto& c : m_Components)
            if (!c->m_Destroyed) m_Scene.m_Pending.push_back(c.get());
    } else {
        for (auto& c : m_Components) {
            m_Scene.Sleep(c.get());
            m_Scene.m_Scheduler.StopRoutines(c.get());
        }
    }
    for (auto& ch : m_Children) ch->RefreshActive(now);
}

size_t SceneObject::SiblingIndex() const {
    const auto& list = m_Parent ? m_Parent->m_Children : m_Scene.m_Roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(size_t i_Index) {
    auto& list = m_Parent ? m_Parent->m_Children : m_Scene.m_Roots;
    size_t at = SiblingIndex();
    auto self = std::move(list[at]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    // The index counts after removal: moving A to 2 in A, B, C, D gives B, C, A, D. Larger values
    // clamp to the end.
    i_Index = std::min(i_Index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i_Index), std::move(self));
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& i_Child) {
    for (auto it = m_Children.begin(); it != m_Children.end(); ++it)
        if (it->get() == &i_Child) {
            auto owned = std::move(*it);
            m_Children.erase(it);
            owned->m_Parent = nullptr;
            return owned;
        }
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& i_Ancestor) const {
    for (const SceneObject* p = m_Parent; p; p = p->m_Parent)
        if (p == &i_Ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* i_Parent, bool i_WorldPositionStays) {
    if (i_Parent == m_Parent) return;
    assert(i_Parent != this && (!i_Parent || !i_Parent->IsChildOf(*this)));
    // World values are read before detaching, which clears the parent they depend on.
    const Vec3 pos = m_Transform.Position();
    const Quat rot = m_Transform.Rotation();
    const Vec3 scale = m_Transform.LossyScale();
    std::unique_ptr<SceneObject> self = m_Parent ? m_Parent->DetachChild(*this) : m_Scene.TakeRoot(*this);
    // An object no longer among the roots, such as one already in the graveyard, is left as it
    // was.
    if (!self) return;
    if (i_Parent) {
        m_Parent = i_Parent;
        i_Parent->m_Children.push_back(std::move(self));
    } else {
        m_Parent = nullptr;
        m_Scene.AddRoot(std::move(self));
    }
    if (i_WorldPositionStays) {
        m_Transform.SetPosition(pos);
        m_Transform.SetRotation(rot);
        const Vec3 ps = i_Parent ? i_Parent->m_Transform.LossyScale() : Vec3(1);
        // A world scale of 2 under a parent scale of 4 becomes 0.5; the floor keeps a zero parent
        // scale from dividing by zero.
        m_Transform.SetLocalScale(scale / glm::max(ps, Vec3(1e-6f)));
    }
    SceneBatch batch(m_Scene);
    RefreshActive(!m_Parent || m_Parent->m_ActiveInHierarchy);
    batch.Close();
}

SceneObject* SceneObject::FindChild(std::string_view i_Name) const {
    for (auto& c : m_Children)
        if (!c->m_Destroyed && c->m_Name == i_Name) return c.get();
    return nullptr;
}

SceneObject* SceneObject::FindDeep(std::string_view i_Name) const {
    for (auto& c : m_Children) {
        if (c->m_Destroyed) continue;
        if (c->m_Name == i_Name) return c.get();
        // A child's whole subtree is searched before its next sibling, so a deeper match can win
        // over a later direct child.
        if (SceneObject* f = c->FindDeep(i_Name)) return f;
    }
    return nullptr;
}

}  // namespace engine
