/*
 * Moves one pooled reward icon, either towards a counter or outwards as a decorative burst.
 * Initialize comes first in both cases: it stops the previous sequence and undoes what that left
 * behind. Send then builds a flight that ends in Land, while Receive plays a burst that ends in
 * ReturnToPool. Both keep their sequence in m_Sequence, so the next Initialize can stop it.
 */
#include "economy/CollectableUI.h"

#include "economy/CollectableFlight.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameConfig.h"

ENGINE_REGISTER_COMPONENT(CollectableUI)

void CollectableUI::Initialize(engine::RectTransform& i_LaunchRect, eCollectableType i_Type) {
    m_Sequence.Kill(false);
    m_CollectableType = i_Type;
    engine::Transform& t = GetTransform();
    t.SetPosition(i_LaunchRect.GetTransform().Position());
    if (m_RectTransform) m_RectTransform->SetSizeDelta(i_LaunchRect.Size());
    // Identity rotation. Receive may leave the icon turned, scaled and faded, so rotation, scale
    // and alpha are all reset for the next use.
    t.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    t.SetLocalScale(engine::Vec3(1));
    if (m_Image) {
        m_Image->SetAlpha(1);
        const auto* data = CorvaneSDKSlim::GameConfig::Instance()->HUD.CollectableData.Find(i_Type);
        if (data && data->CollectableSprite.IsSet()) m_Image->SetSprite(data->CollectableSprite.name);
    }
}

void CollectableUI::Send(engine::RectTransform& i_Target, eCollectableSendAnimMode i_Mode, const SendAnimData& i_Data) {
    // With no rectangle to animate, the icon lands at once instead of never reporting its value.
    if (!m_RectTransform) return Land();
    m_Sequence = i_Mode == eCollectableSendAnimMode::Burst
                     ? CollectableFlight::Burst(*m_RectTransform, i_Target, i_Data.BurstAnimMode, [this] { Land(); })
                     : CollectableFlight::Linear(*m_RectTransform, i_Target, i_Data.LinearAnimMode, [this] { Land(); });
}

void CollectableUI::Receive(const ReceiveBurstAnimData& d, float i_Delay) {
    // A burst icon carries no reward, so the owner and value of an earlier flight are cleared.
    m_Owner = nullptr;
    Value = 0;
    engine::Transform& t = GetTransform();
    if (i_Delay > 0) t.SetLocalScale(engine::Vec3(0));
    const engine::Vec2 to =
        CollectableFlight::BurstVector(d.BurstRadius, d.RadiusThickness, d.IsLimitAngle, d.AngleLimitMin, d.AngleLimitMax, d.BurstOffset);
    engine::Sequence s = engine::Tweens::CreateSequence();
    // Delayed icons wait hidden; a sequence, unlike a routine, costs no allocation per burst.
    if (i_Delay > 0) {
        s.AppendInterval(i_Delay);
        s.AppendCallback([this] { GetTransform().SetLocalScale(engine::Vec3(1)); });
    }
    // Insert places the tweens at this time side by side, where Append would queue them. With a
    // delay of 0.2 and a duration of 0.5, the icon appears at 0.2 and all effects end at 0.7.
    const float at = i_Delay;
    if (d.IsScale) s.Insert(at, engine::Tweens::Scale(t, d.FinalScale, d.MoveDuration).SetEase(d.ScaleEase));
    if (d.IsFade && m_Image) {
        engine::Image* image = m_Image;
        s.Insert(at, engine::Tweens::ToAlpha([image] { return image->GetColor(); }, [image](engine::Color c) { image->SetColor(c); },
                                            d.FinalFadeValue, d.MoveDuration)
                        .SetEase(d.FadeEase)
                        .SetLink(GetSceneObject()));
    }
    if (d.IsRotate) {
        // Turns either way by at most RotateOffsetMax degrees, added to the current rotation.
        const float z = engine::Random::Range(-d.RotateOffsetMax, d.RotateOffsetMax);
        s.Insert(at, engine::Tweens::LocalRotate(t, engine::Vec3(0, 0, z), d.MoveDuration, engine::RotateMode::LocalAxisAdd)
                        .SetEase(d.RotateEase));
    }
    // The one effect without a switch, so the sequence lasts the full MoveDuration before the icon
    // returns to the pool, even with scale, fade and rotation off.
    s.Insert(at, engine::Tweens::LocalMove(t, engine::Vec3(to.x, to.y, 0), d.MoveDuration).SetRelative().SetEase(d.MoveEase));
    s.AppendCallback([this] { ReturnToPool(); });
    s.SetLink(GetSceneObject());
    m_Sequence = s;
}
