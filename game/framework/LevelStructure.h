#pragma once
// One arena: the template that is instantiated for an attempt, and its picture.
#include "engine/assets/TemplateLibrary.h"

struct LevelStructure {
    engine::TemplateRef Level;    // carries a Level component
    engine::AssetRef LevelImage;  // sprite

    void Reflect(engine::Reflector& r);
};
