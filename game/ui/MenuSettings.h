#pragma once
// The menu section of the game configuration, or its defaults when no configuration is loaded
// (interface pieces built in tests and tools).
#include "framework/MenuVariablesEditor.h"

namespace CorvaneSDKSlim {

const MenuVariablesEditor& MenuSettings();

}  // namespace CorvaneSDKSlim
