#pragma once
// The welcome screen's cog: swaps the welcome screen for the settings screen.
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {

class ExtendedButton;

class SettingsButton : public engine::Component {
    ENGINE_COMPONENT(SettingsButton)
public:
    void Awake() override;
    void OnEnable() override;

private:
    ExtendedButton* m_SettingsButton = nullptr;
};

}  // namespace CorvaneSDKSlim
