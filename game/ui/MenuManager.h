#pragma once
#include "ui/MenuManagerBase.h"

namespace CorvaneSDKSlim {

class MenuManager : public MenuManagerBase {
    ENGINE_COMPONENT(MenuManager)
public:
    // Opens the welcome screen unless it is open already.
    void OpenWelcomeScreen() {
        if (!IsScreenOpened("Screen_Welcome")) OpenMenuScreen("Screen_Welcome");
    }
};

}  // namespace CorvaneSDKSlim
