#pragma once
// A node of the scene: name, tag, layer, active flag, transform, children and components.
// Parents own their children; the scene owns the roots. Destroy is deferred to the end of the
// frame; the object leaves the hierarchy at once so look-ups stop finding it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& i_Scene, std::string i_Name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return m_Scene; }
    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }

    const std::string& Name() const { return m_Name; }
    // Assigns in place, so renaming to a name that fits allocates nothing.
    void SetName(std::string_view i_Name) { m_Name.assign(i_Name.data(), i_Name.size()); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string i_Tag) { m_Tag = std::move(i_Tag); }
    bool CompareTag(std::string_view i_Tag) const { return m_Tag == i_Tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int i_Layer) { m_Layer = i_Layer; }
    // Marks the object to survive scene clears (the managers' scene lives for the whole run).
    bool KeepOnClear() const { return m_KeepOnClear; }
    void SetKeepOnClear(bool i_Keep) { m_KeepOnClear = i_Keep; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool i_Active);
    bool IsDestroyed() const { return m_Destroyed; }

    // Hierarchy.
    SceneObject* Parent() const { return m_Parent; }
    size_t ChildCount() const { return m_Children.size(); }
    SceneObject* GetChild(size_t i) const { return i < m_Children.size() ? m_Children[i].get() : nullptr; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t i_Index);
    void SetParent(SceneObject* i_Parent, bool i_WorldPositionStays = true);
    SceneObject* FindChild(std::string_view i_Name) const;
    // Depth-first search of the descendants (this object excluded).
    SceneObject* FindDeep(std::string_view i_Name) const;
    bool IsChildOf(const SceneObject& i_Ancestor) const;

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... a) {
        auto c = std::make_unique<T>(std::forward<A>(a)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds an already constructed component (templates do this with registry-made ones).
    Component* AddComponent(std::unique_ptr<Component> i_Component) { return Attach(std::move(i_Component)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (!c->m_Destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& o_Out) const {
        for (auto& c : m_Components)
            if (!c->m_Destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) o_Out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool i_IncludeInactive = false) const {
        if (!i_IncludeInactive && !m_ActiveInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : m_Children)
            if (auto* t = ch->GetComponentInChildren<T>(i_IncludeInactive)) return t;
        return nullptr;
    }
    // Appends matches from this object and every descendant, depth-first. Does not clear o_Out.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& o_Out, bool i_IncludeInactive = false) const {
        if (!i_IncludeInactive && !m_ActiveInHierarchy) return;
        GetComponents(o_Out);
        for (auto& ch : m_Children) ch->GetComponentsInChildren(o_Out, i_IncludeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->m_Parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    void DestroyComponent(Component& i_Component);

private:
    friend class Scene;
    Component* Attach(std::unique_ptr<Component> i_Component);
    void RefreshActive(bool i_ParentActive);
    std::unique_ptr<SceneObject> DetachChild(SceneObject& i_Child);

    Scene& m_Scene;
    Transform m_Transform;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;  // becomes true once attached to an active chain
    bool m_Destroyed = false;
    bool m_KeepOnClear = false;
    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

// Component helpers that need the full SceneObject.
template <class T> T* Component::GetComponent() const { return m_Object->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool i) const { return m_Object->GetComponentInChildren<T>(i); }
template <class T> T* Component::GetComponentInParent() const { return m_Object->GetComponentInParent<T>(); }

}  // namespace engine
