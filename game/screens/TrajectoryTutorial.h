#pragma once
// The first level's guide line for the throw to make. Only its operations exist so far; the
// guide itself is not drawn yet.
#include "engine/core/Math.h"
#include "framework/Singleton.h"

class TrajectoryTutorial : public CorvaneSDKSlim::Singleton<TrajectoryTutorial> {
    ENGINE_COMPONENT(TrajectoryTutorial)
public:
    void SetTrail(const engine::Vec3& i_StartPosition);
    bool IsPushDirectionCorrect(const engine::Vec3& i_Direction) const;
    void SetCorrectColor();
    void SetStandardColor();
    void HideTutorial();
};
