#pragma once
// The settings screen: the vibration switch (its first toggle) and a close button that returns
// to the welcome screen and brings the HUD back.
#include <vector>

#include "ui/MenuScreenBase.h"

namespace CorvaneSDKSlim {

class ExtendedButton;
class ToggleButton2;

class Screen_Settings : public MenuScreenBase {
    ENGINE_COMPONENT(Screen_Settings)
public:
    using MenuScreenBase::Close;
    void SetRefs() override;
    void Close(bool i_Animate) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    std::vector<ToggleButton2*> m_Toggles;
    ExtendedButton* m_CloseButton = nullptr;
};

}  // namespace CorvaneSDKSlim
