#pragma once
// The first-level hint on the HUD: a line of text ("Tap to select", then "Drag and release") and,
// when the hint has an animator, a hand that plays the matching state ("Tap", "Drag").
#include <string_view>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class HowToPlay : public engine::Component {
    ENGINE_COMPONENT(HowToPlay)
public:
    void TutorialVisibility(bool i_Visible);
    void ChangeText(std::string_view i_Text);
    void ChangeTutorial(int i_StateHash);

    engine::Text* TutorialText() {
        Bind();
        return m_TutorialText;
    }

private:
    // The hint starts hidden, so its parts are found on first use rather than when it wakes.
    void Bind();

    engine::Text* m_TutorialText = nullptr;
    engine::Animator* m_Animator = nullptr;
    bool m_Bound = false;
};
