#pragma once
// One look of the scenery behind the arena: its sky colour, whether the scene is fogged, and its
// depth layers.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class BackgroundPart;

class Background : public engine::Component {
    ENGINE_COMPONENT(Background)
public:
    engine::Color m_SkyColor = engine::Color::Rgb(0.56f, 0.78f, 0.93f);
    bool m_UseFog = true;

    // Its layers: every part below it, inactive ones included.
    const std::vector<BackgroundPart*>& Parts();

    void Reflect(engine::Reflector& r) override;

private:
    std::vector<BackgroundPart*> m_BGParts;
    bool m_PartsFound = false;
};
