#pragma once
// The outline of the fighter whose turn it is: the outline width of every outlined material.
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Material;
}

class CharacterOutline : public engine::Component {
    ENGINE_COMPONENT(CharacterOutline)
public:
    static constexpr float kOutlineWidth = 25;

    void StartOutline();
    void StopOutline();
    bool IsHighlightStopped() const { return m_StopHighLight; }

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelEvent();

    // Object whose mesh renderers (it and below) carry the outline; each gets its own material.
    std::string m_OutlineRoot = "Model";
    // Objects of these names keep no outline (flat pieces such as the faces).
    std::vector<std::string> m_Exclude{"Face"};
    std::vector<engine::Material*> m_OutlineMats;
    bool m_StopHighLight = true;
};
