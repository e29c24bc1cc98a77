#pragma once
// Sits next to a fighter's animator: fires its triggers, fades its states, weights its layers and
// aims its look-at (layer 1 at the aiming point, layer 2 at the camera).
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Animator;
}
class Character;

class AnimatorController : public engine::Component {
    ENGINE_COMPONENT(AnimatorController)
public:
    static constexpr int kBaseLayer = 0;
    static constexpr int kArmsLayer = 1;
    static constexpr int kHeadLayer = 2;

    void PlayThrow();
    // Cross-fades the base layer in fixed time.
    void CrossFade(int i_StateHash, float i_Duration);
    void SetLayerWeight(int i_Layer, int i_Weight);
    void SetLookPositon(const engine::Vec3& i_Position) { m_LookPosition = i_Position; }
    const engine::Vec3& LookPosition() const { return m_LookPosition; }
    bool IsAnimatorInState(std::string_view i_State) const;
    // Layer 1 plays that state and the base layer's normalized time is past the value.
    bool IsCurrentStateTranstitonTime(std::string_view i_State, float i_Value) const;
    // "WeaponType" becomes v for 0 to 3, else 0.
    void SetIntegerAnimParameter(int i_Value);

    engine::Animator* GetAnimator() const { return m_Animator; }
    Character* GetCharacter() const { return m_Character; }

    void Awake() override;

private:
    // The animator's look-at pass, per layer.
    void OnAnimatorIK(int i_Layer);

    engine::Animator* m_Animator = nullptr;
    Character* m_Character = nullptr;
    engine::Vec3 m_LookPosition{0};
};
