#pragma once
// Finds the child objects a component binds by name when its references are set. The child
// names are part of the content contract: a missing one is recorded as a content error that
// names the object path, the component and the child, so start-up can stop with a clear message
// (errors cannot be thrown from inside a creation batch).
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace CorvaneSDKSlim {

class ChildRefs {
public:
    // The descendant of i_Owner's object named i_Child (inactive ones included); null, with an
    // error recorded, when there is none.
    static engine::SceneObject* RequireObject(const engine::Component& i_Owner, std::string_view i_Child);

    // The component T on that descendant; null, with an error recorded, when either is missing.
    template <class T>
    static T* Require(const engine::Component& i_Owner, std::string_view i_Child) {
        engine::SceneObject* o = RequireObject(i_Owner, i_Child);
        if (!o) return nullptr;
        T* t = o->GetComponent<T>();
        if (!t) Record(i_Owner, i_Child, TypeLabel<T>());
        return t;
    }

    // Like Require, without an error: for optional children.
    template <class T>
    static T* Find(const engine::Component& i_Owner, std::string_view i_Child) {
        engine::SceneObject* o = i_Owner.GetSceneObject().FindDeep(i_Child);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Errors recorded since the last Take, oldest first.
    static const std::vector<std::string>& Errors();
    // Hands the errors over and forgets them.
    static std::vector<std::string> TakeErrors();
    // "a/b/c": the object's names from its root.
    static std::string PathOf(const engine::SceneObject& i_Object);

private:
    template <class T>
    static std::string_view TypeLabel() {
        if constexpr (requires { T::kTypeName; })
            return T::kTypeName;
        else
            return "the expected component";
    }
    static void Record(const engine::Component& i_Owner, std::string_view i_Child, std::string_view i_MissingType);
};

}  // namespace CorvaneSDKSlim
