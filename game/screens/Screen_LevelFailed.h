#pragma once
// The lost level's screen: tap anywhere to restart (the game resets, then the screen closes).
#include "ui/MenuScreenBase.h"

namespace engine {
class Text;
}

namespace CorvaneSDKSlim {

class ExtendedButton;

class Screen_LevelFailed : public MenuScreenBase {
    ENGINE_COMPONENT(Screen_LevelFailed)
public:
    void SetRefs() override;
    ExtendedButton* TapToRestart() const { return m_TapToRestart; }

protected:
    void OnEnable() override;

private:
    void OnTap();

    engine::Text* m_LevelNumber = nullptr;
    ExtendedButton* m_TapToRestart = nullptr;
};

}  // namespace CorvaneSDKSlim
