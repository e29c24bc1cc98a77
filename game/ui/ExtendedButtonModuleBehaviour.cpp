/*
 * Gives one object its own normal and disabled look, driven by SetState. The first call binds the
 * image and text on the same object; each call made from the Normal state records the current
 * colours before the module's type decides how to change them. SetData supplies the colour block
 * and should come before the first SetState.
 */
#include "ui/ExtendedButtonModuleBehaviour.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ExtendedButtonModuleBehaviour)

namespace CorvaneSDKSlim {

void ExtendedButtonModuleBehaviour::Reflect(engine::Reflector& r) {
    r("m_Type", m_Type)("m_CopyColorStatesFromParent", m_CopyColorStatesFromParent)("m_ColorStates", m_ColorStates)(
        "m_DisabledSprite", m_DisabledSprite)("m_CopyImageMaterialFromParent", m_CopyImageMaterialFromParent);
}

void ExtendedButtonModuleBehaviour::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    m_Image = GetSceneObject().GetComponent<engine::Image>();
    // The sprite is captured once, at binding, unlike the colours, which are recorded again
    // whenever SetState starts from Normal.
    if (m_Image) m_ImageOriginalSprite = m_Image->GetSprite();
    // An outlined label plays the part of the rich text; a plain one that of the text.
    if (auto* t = GetSceneObject().GetComponent<engine::Text>()) (t->OutlineWidth() > 0 ? m_TextsTMP : m_Text) = t;
}

void ExtendedButtonModuleBehaviour::SetData(const engine::ColorBlock& i_ColorStates) {
    // With copying off, the module keeps its own reflected colour block.
    if (m_CopyColorStatesFromParent) m_ColorStates = i_ColorStates;
}

void ExtendedButtonModuleBehaviour::SetState(eButtonState i_State) {
    Bind();
    // From Disabled nothing is recorded, because the colours on screen may already be tinted and a
    // repeated call would darken them further.
    if (m_CurrState == eButtonState::Normal) {
        if (m_Image) m_ImageOriginalColor = m_Image->GetColor();
        if (m_Text) m_TextOriginalColor = m_Text->GetColor();
        if (m_TextsTMP) {
            m_TextsTMPOriginalColor = m_TextsTMP->GetColor();
            m_TextsTMPOutlineOriginalColor = m_TextsTMP->OutlineColor();
        }
    }
    const bool disabled = i_State == eButtonState::Disabled;
    switch (m_Type) {
        case eExtendedButtonModuleType::ColorMultiply: {
            const engine::Color tint = disabled ? m_ColorStates.disabledColor : engine::Color::White();
            if (m_Image) m_Image->SetColor(engine::Multiply(m_ImageOriginalColor, tint));
            if (m_Text) m_Text->SetColor(engine::Multiply(m_TextOriginalColor, tint));
            if (m_TextsTMP) {
                m_TextsTMP->SetColor(engine::Multiply(m_TextsTMPOriginalColor, tint));
                m_TextsTMP->SetOutlineColor(engine::Multiply(m_TextsTMPOutlineOriginalColor, tint));
            }
            break;
        }
        case eExtendedButtonModuleType::ColorSet: {
            // The recorded colours play no part here: returning to normal applies normalColor, not
            // the colour the graphic had before. The outline colour is left alone.
            const engine::Color c = disabled ? m_ColorStates.disabledColor : m_ColorStates.normalColor;
            if (m_Image) m_Image->SetColor(c);
            if (m_Text) m_Text->SetColor(c);
            if (m_TextsTMP) m_TextsTMP->SetColor(c);
            break;
        }
        case eExtendedButtonModuleType::SpriteSwap:
            if (m_Image) {
                // Without a disabled sprite name the image keeps its current sprite.
                if (disabled && !m_DisabledSprite.empty())
                    m_Image->SetSprite(engine::SpriteRegistry::Find(m_DisabledSprite));
                else if (!disabled)
                    m_Image->SetSprite(m_ImageOriginalSprite);
            }
            break;
    }
    // Stored last, since the recording step above depends on the previous state.
    m_CurrState = i_State;
}

}  // namespace CorvaneSDKSlim
