#pragma once
// Game code attached to an animator state by name: the animator calls it when the state is
// entered, on every step while it plays, and when it is left.
//   Enter: when the state becomes the destination of a cross-fade, or at once on Play.
//   Update: every animator step for each state playing at the end of it (the outgoing state of
//           a cross-fade included).
//   Exit: when a cross-fade away from the state ends, or at once when Play or an interrupting
//         cross-fade drops it.
// Callbacks of one step run in the order their changes happened, after the layers have moved
// and before the pose is sampled, so a callback may call the animator (Play, SetLayerWeight...).
// Changes made from outside a step (Play, CrossFadeInFixedTime) call back before they return.
// Rebind and the reset when the animator is disabled drop states without calling Exit.
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*i_Layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*i_Layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*i_Layer*/) {}
};

}  // namespace engine
