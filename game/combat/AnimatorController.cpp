/*
 * Stands between a fighter and its Animator: callers ask for throws, fades, layer weights and
 * parameters here, and each call does nothing when no Animator was found. Awake finds the Animator
 * and registers the IK callback, which turns the head towards the main camera and the arms layer
 * towards the stored look position.
 */
#include "combat/AnimatorController.h"

#include "combat/Character.h"
#include "combat/StaticString.h"
#include "combat/ThrowStateBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"

ENGINE_REGISTER_COMPONENT(AnimatorController)

void AnimatorController::Awake() {
    m_Animator = GetComponent<engine::Animator>();
    m_Character = GetSceneObject().GetComponentInParent<Character>();
    if (!m_Animator) return;
    m_Animator->SetIKHandler([this](int i_Layer) { OnAnimatorIK(i_Layer); });
    // Added only when missing, so a throw behaviour that is already there is not doubled.
    if (!m_Animator->GetStateBehaviour<ThrowStateBehaviour>())
        m_Animator->AddStateBehaviour<ThrowStateBehaviour>("Throw", kArmsLayer);
}

void AnimatorController::PlayThrow() {
    if (m_Animator) m_Animator->SetTrigger(StaticString::Throw);
}

void AnimatorController::CrossFade(int i_StateHash, float i_Duration) {
    if (m_Animator) m_Animator->CrossFadeInFixedTime(i_StateHash, i_Duration, kBaseLayer);
}

void AnimatorController::SetLayerWeight(int i_Layer, int i_Weight) {
    if (m_Animator) m_Animator->SetLayerWeight(i_Layer, static_cast<float>(i_Weight));
}

bool AnimatorController::IsAnimatorInState(std::string_view i_State) const {
    return m_Animator && m_Animator->GetCurrentAnimatorStateInfo(kBaseLayer).IsName(i_State);
}

bool AnimatorController::IsCurrentStateTranstitonTime(std::string_view i_State, float i_Value) const {
    if (!m_Animator) return false;
    return m_Animator->GetCurrentAnimatorStateInfo(kArmsLayer).IsName(i_State) &&
           m_Animator->GetCurrentAnimatorStateInfo(kBaseLayer).normalizedTime > i_Value;
}

void AnimatorController::SetIntegerAnimParameter(int i_Value) {
    // Values outside 0 to 3 fall back to 0: 3 passes through, while 4 and -1 both become 0.
    if (m_Animator) m_Animator->SetInteger(StaticString::WeaponType, i_Value >= 0 && i_Value <= 3 ? i_Value : 0);
}

// Uses m_Animator without a null check because Awake registers this callback only after finding
// one.
void AnimatorController::OnAnimatorIK(int i_Layer) {
    const auto& weights = CorvaneSDKSlim::GameConfig::Instance()->GamePlay.AnimatorParameters;
    if (weights.DisableIK) return;
    if (i_Layer == kHeadLayer) {
        // Without a main camera the head layer's look target and weight are left untouched.
        if (engine::Camera* camera = engine::Camera::Main()) {
            m_Animator->SetLookAtPosition(camera->GetTransform().Position());
            m_Animator->SetLookAtWeight(weights.Weight, 0.5f, weights.HeadWeight, 1, 1);
        }
    } else if (i_Layer == kArmsLayer) {
        // The zero vector stands for "no aim". AI::Update writes it just before the throw, and
        // from then on this layer sets no target or weight.
        if (m_LookPosition != engine::Vec3(0)) {
            m_Animator->SetLookAtPosition(m_LookPosition);
            m_Animator->SetLookAtWeight(weights.Weight, weights.BodyWeight, weights.HeadWeight, 1, 1);
        }
    }
}
