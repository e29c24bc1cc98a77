#pragma once
// The burst over a head shot: each time its pooled object is shown it tilts by a random angle
// in the plane of play, grows from nothing through its scale steps at full speed (slow motion
// and freeze frames do not hold it back) and hides itself when the steps end.
#include "combat/ScaleAnimationArrayData.h"
#include "engine/scene/ComponentRegistry.h"

class HeadShotEffect : public engine::Component {
    ENGINE_COMPONENT(HeadShotEffect)
public:
    engine::Vec2 m_RotationMinMax{-25, 25};
    ScaleAnimationArrayData m_AnimationData;

    const engine::Sequence& AnimationSequence() const { return m_AnimationSequence; }

    void Reflect(engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence m_AnimationSequence;
};
