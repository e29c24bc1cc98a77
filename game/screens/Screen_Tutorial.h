#pragma once
// The tutorial's screen: the base protocol only.
#include "ui/MenuScreenBase.h"

namespace CorvaneSDKSlim {

class Screen_Tutorial : public MenuScreenBase {
    ENGINE_COMPONENT(Screen_Tutorial)
};

}  // namespace CorvaneSDKSlim
