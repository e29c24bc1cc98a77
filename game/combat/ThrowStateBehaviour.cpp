/*
 * Sets the arms layer's weight to zero on each state update past 0.9 normalized time; at exactly
 * 0.9 it stays unchanged.
 */
#include "combat/ThrowStateBehaviour.h"

#include "combat/AnimatorController.h"
#include "engine/animation/Animator.h"

void ThrowStateBehaviour::OnStateUpdate(engine::Animator& i_Animator, const engine::AnimatorStateInfo& i_Info, int) {
    if (i_Info.normalizedTime > 0.9f) i_Animator.SetLayerWeight(AnimatorController::kArmsLayer, 0);
}
