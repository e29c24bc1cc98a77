#pragma once
// Draws the aiming line: the first 50 steps of the launch's ballistic path (0.75 s of flight) or
// up to the first surface of the trail layers, written into the aiming fighter's line renderer.
#include <vector>

#include "engine/core/Math.h"
#include "framework/Singleton.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine
class TrajectoryPredictor;

class TrajectoryManager : public CorvaneSDKSlim::Singleton<TrajectoryManager> {
    ENGINE_COMPONENT(TrajectoryManager)
public:
    void ShowTrajectory(const engine::Vec3& i_StartPos, const engine::Vec3& i_Velocity, engine::LineRenderer* i_Trail);
    void HideTrajectory(engine::LineRenderer* i_Trail);

    void Reflect(engine::Reflector& r) override;

    // The aiming line's path stepped i_Steps times instead of the configured limit, with the same
    // sampler and trail layers (tools that look further ahead than the line shows). The points
    // are written to o_Points; true when the path stopped at a surface.
    bool PredictPath(const engine::Vec3& i_StartPos, const engine::Vec3& i_Velocity, int i_Steps,
                     std::vector<engine::Vec3>& o_Points);

    // The line's points of the last ShowTrajectory.
    const std::vector<engine::Vec3>& Points() const { return points; }

protected:
    void OnAwakeEvent() override;

private:
    int m_TrailMask = -1;  // layer mask of what the path may hit
    TrajectoryPredictor* m_Predictor = nullptr;
    // The dotted display; nothing switches it on.
    std::vector<engine::SceneObject*> m_Dots;
    engine::Vec3 m_Pos{0};
    float m_TimeStamp = 0;
    std::vector<engine::Vec3> points;
    float remap = 0;
};
