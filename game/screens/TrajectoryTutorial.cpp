/*
 * Draws the guide line for the throw the player should copy and judges the aim against it.
 * m_PlayerThrownCount selects the active guide entry: HideTutorial advances it after a throw, and
 * the start of a level sets it back to 0. Callers draw with SetTrail, test the aim with
 * IsPushDirectionCorrect and choose the colour themselves.
 */
#include "screens/TrajectoryTutorial.h"

#include <cmath>

#include "aiming/TrajectoryManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "framework/GameManagerBase.h"
#include "screens/TrajectoryTutorialData.h"

ENGINE_REGISTER_COMPONENT(TrajectoryTutorial)

const TrajectoryTutorialData& TrajectoryTutorial::Data() { return CorvaneSDKSlim::GameConfig::Instance()->GamePlay.TrajectoryTutorial; }

void TrajectoryTutorial::OnAwakeEvent() {
    m_LineRenderer = GetComponent<engine::LineRenderer>();
    if (m_LineRenderer) m_LineRenderer->SetPositionCount(0);
}

void TrajectoryTutorial::OnEnable() {
    CorvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelStarted.Subscribe(this, &TrajectoryTutorial::OnLevelStarted);
}

// The event outlives this component, so the subscription must be undone here or it would keep
// pointing at it.
void TrajectoryTutorial::OnDisable() {
    CorvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelStarted.Unsubscribe(this, &TrajectoryTutorial::OnLevelStarted);
}

const TrajectoryData* TrajectoryTutorial::ActiveData() const { return Data().GetData(m_PlayerThrownCount); }

void TrajectoryTutorial::SetTrail(const engine::Vec3& i_StartPosition) {
    const TrajectoryData* data = ActiveData();
    if (!m_LineRenderer || TrajectoryManager::IsInstanceNull()) return;
    // Past the last entry the line is emptied, so the previous throw's guide does not stay on
    // screen.
    if (!data) {
        m_LineRenderer->SetPositionCount(0);
        return;
    }
    TrajectoryManager::Instance()->ShowTrajectory(i_StartPosition, data->PushDirection, m_LineRenderer);
}

// Compares y and z separately and ignores x. With a target y of 5 and an Offset of 0.5, any y from
// 4.5 to 5.5 passes, provided z passes too. Without an active entry no aim is correct.
bool TrajectoryTutorial::IsPushDirectionCorrect(const engine::Vec3& i_Direction) const {
    const TrajectoryData* data = ActiveData();
    if (!data) return false;
    return std::fabs(i_Direction.y - data->PushDirection.y) <= data->Offset &&
           std::fabs(i_Direction.z - data->PushDirection.z) <= data->Offset;
}

void TrajectoryTutorial::SetCorrectColor() {
    if (m_LineRenderer) m_LineRenderer->SetColors(Data().CorrectGradient, Data().CorrectGradient);
}

void TrajectoryTutorial::SetStandardColor() {
    if (m_LineRenderer) m_LineRenderer->SetColors(Data().StandardGradient, Data().StandardGradient);
}

// The count goes up last and moves ActiveData to the next entry, so this must run once per throw;
// a second call would skip a guide.
void TrajectoryTutorial::HideTutorial() {
    if (m_LineRenderer) m_LineRenderer->SetPositionCount(0);
    SetStandardColor();
    ++m_PlayerThrownCount;
}

void TrajectoryTutorial::Update() {
    if (!m_LineRenderer || m_LineRenderer->PositionCount() == 0) return;
    // The offset is computed from the total game time, not added up per frame, so the flow does
    // not depend on the frame rate: speed 2 at 3 seconds gives -6.
    m_LineRenderer->GetMaterial().SetTextureOffset("_BaseMap", engine::Vec2(-Data().Speed * engine::Time::GameTime(), 0));
}
