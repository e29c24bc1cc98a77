#pragma once
// Opens and closes the menu screens by name. The screen registry and the open/close protocol
// arrive with the interface work; until then no screen is registered, so opening is a no-op and
// no screen reads as open.
#include <string>

#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"

namespace CorvaneSDKSlim {
class MenuManager;

class MenuManagerBase : public Singleton<MenuManager> {
    EXECUTION_ORDER(eExecutionOrder::MenuManager)
public:
    virtual void OpenMenuScreen(const std::string& i_MenuScreen) { (void)i_MenuScreen; }
    virtual void OpenMenuScreen(const std::string& i_MenuScreen, bool i_Animate) { (void)i_MenuScreen, (void)i_Animate; }
    virtual bool IsScreenOpened(const std::string& i_MenuScreen) const { (void)i_MenuScreen; return false; }
};

}  // namespace CorvaneSDKSlim
