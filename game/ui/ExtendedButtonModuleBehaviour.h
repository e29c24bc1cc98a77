#pragma once
// A child element of an extended button with its own disabled look: its colours multiplied or
// replaced, or its sprite swapped. The button hands it its colour block when set up.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Selectable.h"
#include "ui/eButtonState.h"
#include "ui/eExtendedButtonModuleType.h"

namespace engine {
class Image;
class Text;
class Sprite;
}  // namespace engine

namespace CorvaneSDKSlim {

class ExtendedButtonModuleBehaviour : public engine::Component {
    ENGINE_COMPONENT(ExtendedButtonModuleBehaviour)
public:
    void Reflect(engine::Reflector& r) override;

    void SetState(eButtonState i_State);
    // The parent button's colour block (when the module copies it).
    void SetData(const engine::ColorBlock& i_ColorStates);

    eButtonState CurrentState() const { return m_CurrState; }
    eExtendedButtonModuleType Type() const { return m_Type; }

private:
    void Bind();

    eButtonState m_CurrState = eButtonState::Normal;
    eExtendedButtonModuleType m_Type = eExtendedButtonModuleType::ColorMultiply;
    bool m_CopyColorStatesFromParent = true;
    engine::ColorBlock m_ColorStates;
    std::string m_DisabledSprite;  // sprite name shown while disabled (sprite swap)
    bool m_CopyImageMaterialFromParent = true;
    engine::Image* m_Image = nullptr;
    engine::Color m_ImageOriginalColor;
    std::shared_ptr<const engine::Sprite> m_ImageOriginalSprite;
    engine::Text* m_Text = nullptr;
    engine::Color m_TextOriginalColor;
    engine::Text* m_TextsTMP = nullptr;
    engine::Color m_TextsTMPOriginalColor;
    engine::Color m_TextsTMPOutlineOriginalColor;
    bool m_Bound = false;
};

}  // namespace CorvaneSDKSlim
