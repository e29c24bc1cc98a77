#pragma once
// The main configuration asset: one section per subsystem, each starting from its defaults and
// overridden by config/GameConfig.json.
#include "engine/assets/Reflector.h"
#include "framework/CameraVariablesEditor.h"
#include "framework/DebugVariablesEditor.h"
#include "framework/GameConfigBase.h"
#include "framework/GamePlayVariablesEditor.h"
#include "framework/HUDVariablesEditor.h"
#include "framework/HapticsVariablesEditor.h"
#include "framework/InputVariablesEditor.h"
#include "framework/LevelsVariablesEditor.h"
#include "framework/MenuVariablesEditor.h"
#include "framework/PlayerVariablesEditor.h"

namespace CorvaneSDKSlim {

class GameConfig : public GameConfigBase {
public:
    static constexpr const char* kAssetName = "GameConfig";

    DebugVariablesEditor Debug;
    InputVariablesEditor Input;
    GamePlayVariablesEditor GamePlay;
    LevelsVariablesEditor Levels;
    HUDVariablesEditor HUD;
    MenuVariablesEditor Menus;
    PlayerVariablesEditor Player;
    CameraVariablesEditor Camera;
    HapticsVariablesEditor Haptics;
    // The shop catalogue is its own configuration asset; this names it.
    engine::AssetRef Shop;

    void Reflect(engine::Reflector& r) override;
};

}  // namespace CorvaneSDKSlim
