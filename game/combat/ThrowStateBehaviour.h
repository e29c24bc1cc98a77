#pragma once
// On the arms layer's throw state: once the throw has played 90 % the arms let go of the aiming
// pose (layer weight 0).
#include "engine/animation/AnimatorStateBehaviour.h"

class ThrowStateBehaviour : public engine::AnimatorStateBehaviour {
public:
    void OnStateUpdate(engine::Animator& i_Animator, const engine::AnimatorStateInfo& i_Info, int i_Layer) override;
};
