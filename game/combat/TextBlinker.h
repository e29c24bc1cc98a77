#pragma once
// Tweens a label's colour from Initial to Final (usually looping back and forth). The label is
// the plain text or the outlined one named in data; the one on the same object by default.
#include <string>

#include "combat/AnimatorBase.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

namespace CorvaneSDKSlim {

class TextBlinker : public AnimatorBase {
    ENGINE_COMPONENT(TextBlinker)
public:
    engine::Color Initial = engine::Color::White();
    engine::Color Final = engine::Color::White();
    engine::Text* Text = nullptr;
    engine::Text* TextTMP = nullptr;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void StartAnimation() override;
    void ResetValues() override;

private:
    engine::Text* Target() const { return Text ? Text : TextTMP; }
    void Bind();

    std::string m_TextName;
    std::string m_TextTMPName;
    bool m_Bound = false;
};

}  // namespace CorvaneSDKSlim
