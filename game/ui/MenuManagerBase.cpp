/*
 * Passes open and close requests to the screen found in the registry and records which screens are
 * open. The requests never touch that record themselves: the screen runs its fade and then calls
 * the end hooks, which add or remove its object name. A game reset bypasses the fades, emptying
 * the record and resetting the screens directly.
 */
#include "ui/MenuManager.h"

#include <algorithm>

#include "framework/GameManagerBase.h"
#include "ui/MenuScreenBase.h"
#include "ui/MenuScreensRefs.h"

namespace CorvaneSDKSlim {

MenuScreenBase* MenuManagerBase::Find(std::string_view i_Name) const {
    return MenuScreensRefs ? MenuScreensRefs->Find(i_Name) : nullptr;
}

void MenuManagerBase::OpenMenuScreen(const std::string& i_MenuScreen) {
    if (MenuScreenBase* s = Find(i_MenuScreen)) s->Open();
}

void MenuManagerBase::OpenMenuScreen(const std::string& i_MenuScreen, bool i_Animate) {
    if (MenuScreenBase* s = Find(i_MenuScreen)) s->Open(i_Animate);
}

void MenuManagerBase::CloseMenuScreen(const std::string& i_MenuScreen) {
    if (MenuScreenBase* s = Find(i_MenuScreen)) s->Close();
}

void MenuManagerBase::CloseMenuScreen(const std::string& i_MenuScreen, bool i_Animate) {
    if (MenuScreenBase* s = Find(i_MenuScreen)) s->Close(i_Animate);
}

void MenuManagerBase::CloseAll() {
    if (!MenuScreensRefs) return;
    // Screens that are not open get the full closing sequence too; their end hook then finds no
    // entry to remove.
    for (const auto& entry : MenuScreensRefs->MenuScreenList) entry.Screen->Close();
}

// Two kinds of name meet here. The argument is the registered class name, while the open list
// holds scene-object names, so the screen is looked up first and its object's name is what gets
// compared.
bool MenuManagerBase::IsScreenOpened(const std::string& i_MenuScreen) const {
    const MenuScreenBase* s = Find(i_MenuScreen);
    if (!s) return false;
    const std::string& name = s->GetSceneObject().Name();
    return std::find(OpenedScreens.begin(), OpenedScreens.end(), name) != OpenedScreens.end();
}

void MenuManagerBase::OnMenu_ScreenOpenStart(MenuScreenBase&) {}

void MenuManagerBase::OnMenu_ScreenOpenEnd(MenuScreenBase& i_Screen) {
    OpenedScreens.push_back(i_Screen.GetSceneObject().Name());
}

void MenuManagerBase::OnMenu_ScreenCloseStart(MenuScreenBase&) {}

void MenuManagerBase::OnMenu_ScreenCloseEnd(MenuScreenBase& i_Screen) {
    auto it = std::find(OpenedScreens.begin(), OpenedScreens.end(), i_Screen.GetSceneObject().Name());
    // Takes out one entry only, so a screen listed twice still counts as open after one completed
    // close.
    if (it != OpenedScreens.end()) OpenedScreens.erase(it);
}

void MenuManagerBase::OnCoreLoop_Reset() {
    OpenedScreens.clear();
    if (!MenuScreensRefs) return;
    for (const auto& entry : MenuScreensRefs->MenuScreenList) entry.Screen->Reset();
}

// The subscription lasts only while the manager is enabled, and OnDisable must name the same
// method to undo it.
void MenuManagerBase::OnEnable() { GameManagerV1::GameManagerBase::OnGameReset.Subscribe(this, &MenuManagerBase::OnCoreLoop_Reset); }

void MenuManagerBase::OnDisable() { GameManagerV1::GameManagerBase::OnGameReset.Unsubscribe(this, &MenuManagerBase::OnCoreLoop_Reset); }

}  // namespace CorvaneSDKSlim
