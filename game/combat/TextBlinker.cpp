/*
 * Fades a label's colour towards Final and puts Initial back on reset. Bind resolves the label
 * once, and Target returns the one to colour, preferring Text when both are set. Awake,
 * StartAnimation and ResetValues each call Bind, so none of them depends on another having run
 * before.
 */
#include "combat/TextBlinker.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::TextBlinker)

namespace CorvaneSDKSlim {

void TextBlinker::Reflect(engine::Reflector& r) {
    AnimatorBase::Reflect(r);
    // The Text and TextTMP keys carry object names, not the pointers of those names; Bind turns
    // them into pointers.
    r("Initial", Initial)("Final", Final)("Text", m_TextName)("TextTMP", m_TextTMPName);
}

void TextBlinker::Bind() {
    if (m_Bound) return;
    // Set before the lookups, so a search that finds no label is not repeated on later calls.
    m_Bound = true;
    if (!m_TextTMPName.empty()) TextTMP = ChildRefs::Require<engine::Text>(*this, m_TextTMPName);
    // The label on this object is used only when no name is given and TextTMP has not been set
    // already.
    if (!m_TextName.empty())
        Text = ChildRefs::Require<engine::Text>(*this, m_TextName);
    else if (m_TextTMPName.empty() && !TextTMP)
        Text = GetSceneObject().GetComponent<engine::Text>();
}

void TextBlinker::Awake() {
    AnimatorBase::Awake();
    Bind();
    ResetValues();
}

void TextBlinker::StartAnimation() {
    AnimatorBase::StartAnimation();
    Bind();
    engine::Text* text = Target();
    if (!text) return;
    // The tween starts from the colour the label has at that time, so it begins at Initial only if
    // a reset came first. It holds a raw pointer to the label, which must outlive it.
    engine::Tween t = engine::Tweens::To([text] { return text->GetColor(); }, [text](engine::Color c) { text->SetColor(c); },
                                         Final, Duration);
    Finish(t, false, false);
}

void TextBlinker::ResetValues() {
    AnimatorBase::ResetValues();
    Bind();
    if (engine::Text* text = Target()) text->SetColor(Initial);
}

}  // namespace CorvaneSDKSlim
