#pragma once
// A reference from one interface component to another, written in data as a path of child names
// relative to the owning object ("Viewport/Content"; "" means the owner itself). It resolves on
// first use and again whenever the target has been freed, so destroying and rebuilding a child
// does not leave a dangling pointer.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiHandle.h"

namespace engine {

template <class T>
class UiRef {
public:
    UiRef() = default;
    explicit UiRef(std::string i_Path, bool i_SelfWhenEmpty = false)
        : m_Path(std::move(i_Path)), m_SelfWhenEmpty(i_SelfWhenEmpty) {}

    std::string& Path() { return m_Path; }
    const std::string& Path() const { return m_Path; }
    // Binds directly (code-made screens); the path is kept for later re-resolution.
    void Set(T* i_Target) {
        m_Handle.Set(i_Target);
        m_Explicit = i_Target != nullptr;
    }

    T* Get(const Component& i_Owner) const {
        if (T* t = m_Handle.Get()) return t;
        if (m_Explicit && m_Path.empty()) return nullptr;  // bound target is gone
        SceneObject* at = &i_Owner.GetSceneObject();
        if (!m_Path.empty()) {
            Transform* found = at->GetTransform().Find(m_Path);
            at = found ? &found->Object() : nullptr;
        } else if (!m_SelfWhenEmpty) {
            return nullptr;
        }
        T* t = at ? at->GetComponent<T>() : nullptr;
        m_Handle.Set(t);
        return t;
    }

private:
    std::string m_Path;
    mutable UiHandle<T> m_Handle;
    bool m_SelfWhenEmpty = false;
    bool m_Explicit = false;
};

}  // namespace engine
