/*
 * Shows a collectable's value in a text child and can punch the icon beside it. Awake binds the
 * children, and a derived counter can override it to bind other names. SetCollectableValue writes
 * the text and then pops on request; the move target is only stored here, for others to fly icons
 * to.
 */
#include "economy/CollectableContainer.h"

#include "economy/CollectableText.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(CollectableContainer)

void CollectableContainer::Reflect(engine::Reflector& r) {
    r("m_IsUseTextFormat", m_IsUseTextFormat)("m_IsHideBigNumbers", m_IsHideBigNumbers);
}

void CollectableContainer::Awake() {
    BindChildren("Collectable Text", "CoinText", "Collectable Icon", "CoinIcon", "Collectable Move Target", "CoinMoveTarget");
}

void CollectableContainer::BindChildren(const char* i_Text, const char* i_TextFallback, const char* i_Icon,
                                        const char* i_IconFallback, const char* i_Target, const char* i_TargetFallback) {
    using CorvaneSDKSlim::ChildRefs;
    // Each child is tried under its first name with Find, and only a miss goes on to Require with
    // the fallback name, so either naming works.
    m_CollectableText = ChildRefs::Find<engine::Text>(*this, i_Text);
    if (!m_CollectableText) m_CollectableText = ChildRefs::Require<engine::Text>(*this, i_TextFallback);
    m_CollectableIcon = ChildRefs::Find<engine::RectTransform>(*this, i_Icon);
    if (!m_CollectableIcon) m_CollectableIcon = ChildRefs::Require<engine::RectTransform>(*this, i_IconFallback);
    m_MoveTarget = ChildRefs::Find<engine::RectTransform>(*this, i_Target);
    if (!m_MoveTarget) m_MoveTarget = ChildRefs::Require<engine::RectTransform>(*this, i_TargetFallback);
}

void CollectableContainer::SetCollectableValue(int i_Value, bool i_Pop) {
    if (m_CollectableText) {
        if (m_IsUseTextFormat && !m_FormatCaptured) {
            // The text laid out in the scene serves as the format, so it is kept before the first
            // write replaces it. Reading it again later would pick up an already written value.
            m_TextFormat = m_CollectableText->GetText();
            m_FormatCaptured = true;
        }
        // Shortening needs both HidesBigNumbers and the text format; without the format, an empty
        // one is passed and big numbers are written in full.
        m_CollectableText->SetText(
            CollectableText::Write(m_IsUseTextFormat ? std::string_view(m_TextFormat) : std::string_view(), i_Value,
                                   HidesBigNumbers() && m_IsUseTextFormat));
    }
    if (i_Pop) Pop();
}

void CollectableContainer::Pop() {
    if (!m_CollectableIcon) return;
    engine::Transform& t = m_CollectableIcon->GetTransform();
    // A punch still running is ended first, so quick successive changes never leave two tweens
    // driving the same scale.
    m_IconScaler.Kill(true);
    m_IconScaler = engine::Tweens::PunchScale(t, engine::Vec3(0.25f, 0.25f, 0), 0.25f, 6, 0.6f);
}
