#pragma once
// The welcome screen's vibration switch: a click stores the opposite setting and shows it.
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {

class ExtendedButton;
class ImageToggle;

class VibrationButton : public engine::Component {
    ENGINE_COMPONENT(VibrationButton)
public:
    void Awake() override;
    void OnEnable() override;

private:
    void OnClicked();

    ExtendedButton* m_VibrationButton = nullptr;
    ImageToggle* m_VibrationImageToggle = nullptr;
};

}  // namespace CorvaneSDKSlim
