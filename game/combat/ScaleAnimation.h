#pragma once
// Plays a scale-in or a scale-out step list on its own object. Starting does not stop a running
// sequence; callers kill it first.
#include "combat/ScaleAnimationArrayData.h"
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {

class ScaleAnimation : public engine::Component {
    ENGINE_COMPONENT(ScaleAnimation)
public:
    ScaleAnimationArrayData m_ScaleInAniamtion;
    ScaleAnimationArrayData m_ScaleOutAnimation;

    void Reflect(engine::Reflector& r) override;

    void StartScale();
    void StartScaleOut();
    // Kills the current sequence without completing it.
    void KillSequence();
    const engine::Sequence& CurrentSequence() const { return m_CurrentSequence; }

private:
    engine::Sequence m_CurrentSequence;
};

}  // namespace CorvaneSDKSlim
