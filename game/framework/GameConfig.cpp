/*
 * Binds the sections by key after the base class has bound its own settings, through the same
 * reflector, so the two must not share key names.
 */
#include "framework/GameConfig.h"

namespace CorvaneSDKSlim {

void GameConfig::Reflect(engine::Reflector& r) {
    GameConfigBase::Reflect(r);
    r("Debug", Debug);
    r("Input", Input);
    r("GamePlay", GamePlay);
    r("Levels", Levels);
    r("HUD", HUD);
    r("Menus", Menus);
    r("Player", Player);
    r("Camera", Camera);
    r("Haptics", Haptics);
    r("Shop", Shop);
}

}  // namespace CorvaneSDKSlim
