#pragma once
// The first level's guide line: while the weapon tutorial is pending, it draws the throw the
// player should make (one guide entry per tutorial throw) and turns to its "correct" colour once
// the player's aim lies within the entry's tolerance; its pattern flows along the line.
#include "engine/core/Math.h"
#include "framework/Singleton.h"

namespace engine {
class LineRenderer;
}
struct TrajectoryData;
struct TrajectoryTutorialData;

class TrajectoryTutorial : public CorvaneSDKSlim::Singleton<TrajectoryTutorial> {
    ENGINE_COMPONENT(TrajectoryTutorial)
public:
    // Draws the active entry's throw from the weapon's centre (nothing past the last entry).
    void SetTrail(const engine::Vec3& i_StartPosition);
    // Within the active entry's tolerance of its launch vector in y and in z, both inclusive.
    bool IsPushDirectionCorrect(const engine::Vec3& i_Direction) const;
    void SetCorrectColor();
    void SetStandardColor();
    // On release: the line empties, takes the standard colour, and the throw is counted.
    void HideTutorial();

    int PlayerThrownCount() const { return m_PlayerThrownCount; }
    // Null past the end of the guide entries.
    const TrajectoryData* ActiveData() const;
    engine::LineRenderer* Line() const { return m_LineRenderer; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnLevelStarted() { m_PlayerThrownCount = 0; }
    static const TrajectoryTutorialData& Data();

    engine::LineRenderer* m_LineRenderer = nullptr;
    int m_PlayerThrownCount = 0;
};
