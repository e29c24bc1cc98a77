#pragma once
// Opens and closes the menu screens by the names of their classes, and keeps the names of the
// screens that are open. A screen counts as open from the end of its opening fade to the end of
// its closing fade; the screens report both ends through the hooks below.
//
// Every call is a silent no-op while the registry is missing or does not hold the name.
#include <string>
#include <string_view>
#include <vector>

#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"

namespace CorvaneSDKSlim {
class MenuManager;
class MenuScreenBase;
class MenuScreensRefs;

class MenuManagerBase : public Singleton<MenuManager> {
    EXECUTION_ORDER(eExecutionOrder::MenuManager)
public:
    // Set by the registry when it is created.
    CorvaneSDKSlim::MenuScreensRefs* MenuScreensRefs = nullptr;
    // Scene-object names of the open screens; a screen opened twice without closing is listed twice.
    std::vector<std::string> OpenedScreens;

    virtual void OpenMenuScreen(const std::string& i_MenuScreen);
    virtual void OpenMenuScreen(const std::string& i_MenuScreen, bool i_Animate);
    virtual void CloseMenuScreen(const std::string& i_MenuScreen);
    virtual void CloseMenuScreen(const std::string& i_MenuScreen, bool i_Animate);
    // Closes every registered screen, open or not, in the order they were registered.
    void CloseAll();
    // Whether the screen registered under that name is open (false for unknown names).
    virtual bool IsScreenOpened(const std::string& i_MenuScreen) const;

    // The screen registered under the name of class T; null when there is none.
    template <class T>
    T* GetMenuScreen() const {
        return dynamic_cast<T*>(Find(T::kTypeName));
    }
    // The screen registered under that name; null when there is none.
    MenuScreenBase* Find(std::string_view i_Name) const;

    // Hooks the screens call.
    virtual void OnMenu_ScreenOpenStart(MenuScreenBase& i_Screen);
    virtual void OnMenu_ScreenOpenEnd(MenuScreenBase& i_Screen);
    virtual void OnMenu_ScreenCloseStart(MenuScreenBase& i_Screen);
    virtual void OnMenu_ScreenCloseEnd(MenuScreenBase& i_Screen);

    // On every game reset: forgets the open screens, then resets every registered screen.
    virtual void OnCoreLoop_Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace CorvaneSDKSlim
