/*
 * Finds named descendants for components and keeps one process-wide list of the lookups that
 * failed. A failure is turned into a message with the object's path, logged and appended, and the
 * caller gets null and carries on, so several missing names can be gathered before TakeErrors
 * empties the list.
 */
#include "ui/ChildRefs.h"

#include "engine/core/Log.h"

namespace CorvaneSDKSlim {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

engine::SceneObject* ChildRefs::RequireObject(const engine::Component& i_Owner, std::string_view i_Child) {
    engine::SceneObject* o = i_Owner.GetSceneObject().FindDeep(i_Child);
    if (!o) Record(i_Owner, i_Child, {});
    return o;
}

void ChildRefs::Record(const engine::Component& i_Owner, std::string_view i_Child, std::string_view i_MissingType) {
    std::string message = "\"" + PathOf(i_Owner.GetSceneObject()) + "\" (" + std::string(i_Owner.TypeName()) +
                          ") has no child named \"" + std::string(i_Child) + "\"";
    if (!i_MissingType.empty()) message += " carrying " + std::string(i_MissingType);
    engine::log::Error("content: {}", message);
    List().push_back(std::move(message));
}

const std::vector<std::string>& ChildRefs::Errors() { return List(); }

std::vector<std::string> ChildRefs::TakeErrors() {
    std::vector<std::string> out;
    // Swapping with an empty local moves the strings out uncopied and leaves the shared list
    // empty.
    out.swap(List());
    return out;
}

std::string ChildRefs::PathOf(const engine::SceneObject& i_Object) {
    std::string path = i_Object.Name();
    for (const engine::SceneObject* p = i_Object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

}  // namespace CorvaneSDKSlim
