#pragma once
// Editor fix-up of a skin piece: moves it onto the reference skeleton's bones (as Reskinner does,
// without re-targeting the root).
#include <string>

#include "engine/scene/ComponentRegistry.h"

class SkinFix : public engine::Component {
    ENGINE_COMPONENT(SkinFix)
public:
    void onReassignArmature();
    void Reflect(engine::Reflector& r) override;

private:
    std::string m_TargetSkin;  // the reference skeleton root
};
