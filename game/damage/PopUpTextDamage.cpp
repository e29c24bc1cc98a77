/*
 * Drives one damage number from text to pool. The caller places the object and sets its text, then
 * PlayAnimation starts the rise, whose completion queues the object for reuse.
 */
#include "damage/PopUpTextDamage.h"

#include "combat/ScaleAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(PopUpTextDamage)

void PopUpTextDamage::Awake() {
    m_Scaler = GetComponentInChildren<ScaleAnimator>(true);
    m_Text = GetComponentInChildren<engine::Text>(true);
}

void PopUpTextDamage::ChangeTextProp(std::string_view i_Text, const engine::Color& i_Color) {
    if (!m_Text) return;
    m_Text->SetText(i_Text);
    m_Text->SetColor(i_Color);
}

void PopUpTextDamage::PlayAnimation() {
    if (m_Scaler) m_Scaler->Animate();
    engine::Transform& t = GetTransform();
    // The previous rise goes first, or two tweens would move one transform. The target is relative
    // to the current position: y 2 rises to 3.
    m_Move.Kill(false);
    m_Move = engine::Tweens::Move(t, t.Position() + engine::Vec3(0, kRise, 0), kRiseDuration)
                 .OnComplete([this] { ReturnToPool(); });
}

// A number hidden in mid-rise must not be queued later by its own callback.
void PopUpTextDamage::OnDisable() { m_Move.Kill(false); }

void PopUpTextDamage::ReturnToPool() {
    if (CorvaneSDKSlim::PoolManager* pools = CorvaneSDKSlim::PoolManager::Instance())
        pools->Queue(ePoolType::DamagePopUp, &GetSceneObject());
    else
        GetSceneObject().SetActive(false);
}
