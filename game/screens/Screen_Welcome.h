#pragma once
// The menu between levels: tap to start, the player's name and flag, the settings or vibration
// button, and the shop buttons from level 2 on. It closes itself when the level starts; a game
// reset leaves it where it is (the level's reset sequence reopens it).
#include "ui/MenuScreenBase.h"

class PlayerInfo;

namespace CorvaneSDKSlim {

class ExtendedButton;

class Screen_Welcome : public MenuScreenBase {
    ENGINE_COMPONENT(Screen_Welcome)
public:
    void SetRefs() override;
    void Reset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelStarted();
    void ShowSettingsOrVibration();

    ExtendedButton* m_TapToStart = nullptr;
    engine::SceneObject* m_SettingsButton = nullptr;
    engine::SceneObject* m_VibrationButton = nullptr;
    engine::SceneObject* m_ShopPanel = nullptr;
    ::PlayerInfo* m_PlayerInfo = nullptr;
};

}  // namespace CorvaneSDKSlim
