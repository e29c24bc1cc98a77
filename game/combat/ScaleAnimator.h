#pragma once
// Plays a list of scale steps on its own object, optionally from zero scale and with a random
// tilt about Z, optionally ignoring the game's time scale.
#include "combat/ScaleAnimationArrayData.h"
#include "engine/scene/ComponentRegistry.h"
#include "weapons/RandomRangeValue.h"

class ScaleAnimator : public engine::Component {
    ENGINE_COMPONENT(ScaleAnimator)
public:
    ScaleAnimationArrayData m_ScaleAnimationArray;
    bool m_DontUseTimeScale = false;
    bool m_ShouldRotate = false;
    bool m_StartAtZeroScale = false;
    RandomRangeValue m_RandomRotation;

    void Animate();
    void KillSequence() { m_AnimationSeqence.Kill(false); }
    const engine::Sequence& AnimationSequence() const { return m_AnimationSeqence; }

    void Reflect(engine::Reflector& r) override;

protected:
    void OnDisable() override { KillSequence(); }

private:
    engine::Sequence m_AnimationSeqence;
};
