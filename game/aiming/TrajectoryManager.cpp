/*
 * Computes ballistic paths with a TrajectoryPredictor and hands the points to a line renderer or
 * to the caller. ShowTrajectory and PredictPath use the same step, zero drag and layer mask, so
 * they agree on the path and differ only in its length and where the points go.
 */
#include "aiming/TrajectoryManager.h"

#include "aiming/TrajectoryPredictor.h"
#include "engine/assets/Reflector.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/GameConfig.h"

ENGINE_REGISTER_COMPONENT(TrajectoryManager)

namespace {
// One path step: the fixed step the path was tuned with.
constexpr float kTimeStep = 1.0f - 0.985f;
}  // namespace

void TrajectoryManager::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r("m_TrailMask", m_TrailMask);
}

void TrajectoryManager::OnAwakeEvent() {
    m_Predictor = GetComponent<TrajectoryPredictor>();
    // The sampler belongs beside the manager; one made here keeps a scene without it working.
    if (!m_Predictor) m_Predictor = GetSceneObject().AddComponent<TrajectoryPredictor>();
    points.reserve(64);
}

// The points are stored even when no trail is given, so Points() can be read without drawing.
void TrajectoryManager::ShowTrajectory(const engine::Vec3& i_StartPos, const engine::Vec3& i_Velocity,
                                       engine::LineRenderer* i_Trail) {
    // Covers a call that arrives before this component has awoken.
    if (!m_Predictor) OnAwakeEvent();
    TrajectoryPredictor::Settings settings;
    settings.TimeStep = kTimeStep;
    settings.Drag = 0;
    settings.IterationLimit = CorvaneSDKSlim::GameConfig::Instance()->GamePlay.TrajectoryPathParameters.InterationLimit;
    settings.LayerMask = m_TrailMask;
    m_Predictor->Predict(i_StartPos, i_Velocity, settings, points);
    if (i_Trail) i_Trail->SetPositions(points);
}

// Writes to the caller's list, leaving the points of the line last shown untouched.
bool TrajectoryManager::PredictPath(const engine::Vec3& i_StartPos, const engine::Vec3& i_Velocity, int i_Steps,
                                    std::vector<engine::Vec3>& o_Points) {
    if (!m_Predictor) OnAwakeEvent();
    TrajectoryPredictor::Settings settings;
    settings.TimeStep = kTimeStep;
    settings.Drag = 0;
    settings.IterationLimit = i_Steps;
    settings.LayerMask = m_TrailMask;
    return m_Predictor->Predict(i_StartPos, i_Velocity, settings, o_Points);
}

// Empties only the renderer; Points() still returns the last path.
void TrajectoryManager::HideTrajectory(engine::LineRenderer* i_Trail) {
    if (i_Trail) i_Trail->SetPositionCount(0);
}
