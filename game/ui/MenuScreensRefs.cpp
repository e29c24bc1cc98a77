/*
 * Builds the list through which the menu manager finds screens by name. Awake hands this registry
 * to the manager, then binds and adds each screen below it. Lookups scan the list in registration
 * order, and its entries point to the screens without owning them. The editor actions work on a
 * separate list that lookups do not read.
 */
#include "ui/MenuScreensRefs.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/MenuManager.h"
#include "ui/MenuScreenBase.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::MenuScreensRefs)

namespace CorvaneSDKSlim {

void MenuScreensRefs::Awake() {
    MenuManager::Instance()->MenuScreensRefs = this;
    std::vector<MenuScreenBase*> screens;
    GetSceneObject().GetComponentsInChildren(screens, true);
    for (MenuScreenBase* s : screens) {
        // Screens usually start inactive, so their references are bound here, at load.
        s->EnsureRefs();
        AddScreen(std::string(s->TypeName()), *s);
    }
}

void MenuScreensRefs::OnDestroy() {
    // The manager may already be gone at teardown, hence the null test. Comparing with this keeps
    // an old registry from wiping out the pointer to a newer one that has taken its place.
    if (!MenuManager::IsInstanceNull() && MenuManager::Instance()->MenuScreensRefs == this)
        MenuManager::Instance()->MenuScreensRefs = nullptr;
}

void MenuScreensRefs::AddScreen(const std::string& i_Name, MenuScreenBase& i_Screen) {
    if (Find(i_Name)) return;
    MenuScreenList.push_back(Entry{i_Name, &i_Screen});
}

MenuScreenBase* MenuScreensRefs::Find(std::string_view i_Name) const {
    for (const Entry& e : MenuScreenList)
        if (e.Name == i_Name) return e.Screen;
    return nullptr;
}

// Looks only at direct children, whereas Awake searches everything below. Each call rebuilds the
// list from nothing.
void MenuScreensRefs::CollectDirectChildren() {
    ScreensList.clear();
    const engine::SceneObject& o = GetSceneObject();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (auto* s = o.GetChild(i)->GetComponent<MenuScreenBase>()) ScreensList.push_back(s);
}

void MenuScreensRefs::DeactivateListedScreens() {
    for (MenuScreenBase* s : ScreensList) s->GetSceneObject().SetActive(false);
}

}  // namespace CorvaneSDKSlim
