/*
 * Reads the loaded configuration afresh on each call and falls back to one shared default object.
 */
#include "ui/MenuSettings.h"

#include "framework/GameConfig.h"

namespace CorvaneSDKSlim {

const MenuVariablesEditor& MenuSettings() {
    static const MenuVariablesEditor k_Defaults;
    const GameConfig* config = GameConfig::Instance();
    return config ? config->Menus : k_Defaults;
}

}  // namespace CorvaneSDKSlim
