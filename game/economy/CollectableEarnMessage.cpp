/*
 * Plays one pooled floating amount from its start state to its return. Awake binds the children
 * and keeps the authored text as a format. ShowMessage looks up the animation settings, writes the
 * start state and queues three phases through AppendPhase, and the sequence's last callback hands
 * the object back to the pool. Since the object is reused, ShowMessage starts again from the
 * settings on each call.
 */
#include "economy/CollectableEarnMessage.h"

#include "economy/CollectableText.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameConfig.h"
#include "framework/PoolManager.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(CollectableEarnMessage)

void CollectableEarnMessage::Reflect(engine::Reflector& r) {
    r("m_IsUseTextFormat", m_IsUseTextFormat)("m_IsHideBigNumbers", m_IsHideBigNumbers);
}

void CollectableEarnMessage::Awake() {
    using CorvaneSDKSlim::ChildRefs;
    m_CanvasGroup = ChildRefs::Require<engine::CanvasGroup>(*this, "Canvas Group");
    m_Panel = ChildRefs::Require<engine::Image>(*this, "Panel");
    m_Text = ChildRefs::Require<engine::Text>(*this, "Text");
    m_Icon = ChildRefs::Require<engine::Image>(*this, "Icon");
    // Read here, before ShowMessage overwrites the text; read later, it would already hold an
    // amount and have lost its {0}.
    m_TextFormat = m_Text && !m_Text->GetText().empty() ? m_Text->GetText() : std::string("+{0}");
}

void CollectableEarnMessage::ShowMessage(eCollectableType i_Type, int i_Amount, eCollectableEarnMessageAnimType i_AnimType,
                                         const engine::Vec2& i_ScreenPosition) {
    const auto& hud = CorvaneSDKSlim::GameConfig::Instance()->HUD;
    const EarnMessageAnimData* data = hud.AnimationData.GetEarnMessageAnim(i_AnimType);
    const EarnMessageAnimData fallback;
    const EarnMessageAnimData& d = data ? *data : fallback;
    const SimpleTextAnimData& a = d.SimpleTextAnimMode;
    // Stops an earlier run before the start state is written, or its tweens would go on driving
    // the same transform.
    m_Sequence.Kill(false);
    if (m_CanvasGroup) {
        // The multiplier sits on the child group while the phases scale the root, so the two
        // multiply: 2 here and a phase scale of 1.5 show at 3 times the size.
        m_CanvasGroup->GetTransform().SetLocalScale(engine::Vec3(d.SizeMultiplier, d.SizeMultiplier, 1));
        m_CanvasGroup->SetAlpha(a.StartFade);
    }
    engine::Transform& t = GetTransform();
    t.SetLocalScale(engine::Vec3(a.StartScale, a.StartScale, 1));
    // Interface y grows downwards: rising is a smaller y.
    t.SetPosition(engine::Vec3(i_ScreenPosition.x, i_ScreenPosition.y - a.StartOffset, 0));
    if (m_Icon)
        if (const auto* type = hud.CollectableData.Find(i_Type); type && type->CollectableSprite.IsSet()) m_Icon->SetSprite(type->CollectableSprite.name);
    if (m_Panel) {
        m_Panel->GetSceneObject().SetActive(a.IsShowPanel);
        if (a.IsShowPanel) m_Panel->SetColor(a.PanelColor);
    }
    if (m_Text) {
        // Either flag shows the text and the icon; the panel itself needs IsShowPanel.
        m_Text->GetSceneObject().SetActive(a.IsShowPanel || a.IsShowText);
        m_Text->SetText(CollectableText::Write(m_IsUseTextFormat ? std::string_view(m_TextFormat) : std::string_view("+{0}"), i_Amount,
                                               m_IsHideBigNumbers));
    }
    if (m_Icon) m_Icon->GetSceneObject().SetActive(a.IsShowPanel || a.IsShowText);
    m_Sequence = engine::Tweens::CreateSequence();
    AppendPhase(m_Sequence, a.AppearDuration, a.AppearScale, a.AppearFade, a.AppearOffset, a.AppearEase);
    AppendPhase(m_Sequence, a.MoveDuration, a.MoveScale, a.MoveFade, a.MoveOffset, a.MoveEase);
    AppendPhase(m_Sequence, a.DisappearDuration, a.DisappearScale, a.DisappearFade, a.DisappearOffset, a.DisappearEase);
    m_Sequence.AppendCallback([this] { ReturnToPool(); });
    m_Sequence.SetLink(GetSceneObject());
}

void CollectableEarnMessage::AppendPhase(engine::Sequence& io_Sequence, float i_Duration, float i_Scale, float i_Fade,
                                         float i_Offset, engine::Ease i_Ease) {
    engine::Transform& t = GetTransform();
    // Append starts the phase after all that is queued so far. The joined tweens share its
    // duration, so the whole phase ends together.
    io_Sequence.Append(engine::Tweens::Scale(t, engine::Vec3(i_Scale, i_Scale, 1), i_Duration).SetEase(i_Ease));
    // Relative, while scale and fade are absolute, so the offsets add up: from local y 490, phase
    // offsets of 20, 30 and 40 lead to 470, 440 and 400.
    io_Sequence.Join(engine::Tweens::LocalMove(t, engine::Vec3(0, -i_Offset, 0), i_Duration).SetRelative().SetEase(i_Ease));
    if (engine::CanvasGroup* group = m_CanvasGroup)
        io_Sequence.Join(engine::Tweens::To([group] { return group->Alpha(); }, [group](float v) { group->SetAlpha(v); }, i_Fade, i_Duration)
                             .SetEase(i_Ease)
                             .SetLink(GetSceneObject()));
}

void CollectableEarnMessage::ReturnToPool() {
    // Without a pool to go back to, the message is only hidden.
    if (CorvaneSDKSlim::PoolManager::IsInstanceNull()) return GetSceneObject().SetActive(false);
    CorvaneSDKSlim::PoolManager::Instance()->Queue(ePoolType::CollectableEarnMessage, &GetSceneObject());
}
