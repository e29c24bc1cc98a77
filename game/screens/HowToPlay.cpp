/*
 * Shows or hides the first-level hint, sets its text and plays its animator state, finding both
 * parts on the first call that needs them.
 */
#include "screens/HowToPlay.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(HowToPlay)

void HowToPlay::Bind() {
    // The flag is set before the search, so the search runs once even if a part is missing. The
    // animator is optional and has no Require call.
    if (m_Bound) return;
    m_Bound = true;
    m_TutorialText = GetComponentInChildren<engine::Text>(true);
    if (!m_TutorialText) CorvaneSDKSlim::ChildRefs::Require<engine::Text>(*this, "(a hint text)");
    m_Animator = GetComponentInChildren<engine::Animator>(true);
}

void HowToPlay::TutorialVisibility(bool i_Visible) { GetSceneObject().SetActive(i_Visible); }

void HowToPlay::ChangeText(std::string_view i_Text) {
    Bind();
    if (m_TutorialText) m_TutorialText->SetText(i_Text);
}

void HowToPlay::ChangeTutorial(int i_StateHash) {
    Bind();
    if (m_Animator) m_Animator->Play(i_StateHash);
}
