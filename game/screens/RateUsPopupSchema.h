#pragma once
// One colour scheme of the rate-us popup: the panel and title backgrounds, the title's colour,
// the lit and unlit star, and the yes button's background and label colour.
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Reflector;
}

namespace CorvaneSDKSlim {

class RateUsPopupSchema {
public:
    engine::SpriteRef PanelBg;
    engine::SpriteRef TitleBg;
    engine::Color TitleTextColor = engine::Color::White();
    engine::SpriteRef StarOn;
    engine::SpriteRef StarOff;
    engine::SpriteRef YesButtonBg;
    engine::Color YesButtonTextColor = engine::Color::White();

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
