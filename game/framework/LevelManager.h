#pragma once
// Decides which arena the stored level plays, builds it when a level is loaded, spawns the
// fighters when it starts, and fades between levels on a game reset. Failed attempts move on to
// the next arena variant of the same level; a win starts the next level on its first variant.
#include <string>

#include "engine/tween/Sequence.h"
#include "framework/ExecutionOrder.h"
#include "framework/LevelNumbers.h"
#include "framework/Singleton.h"

class Level;
class Dummy;

class LevelManager : public CorvaneSDKSlim::Singleton<LevelManager> {
    ENGINE_COMPONENT(LevelManager)
    EXECUTION_ORDER(eExecutionOrder::LevelManager)
public:
    // Where the dummy stands: the player's spawn point at this height.
    static constexpr float kDummyHeight = 0.488f;

    // The arena of the current attempt (null before the first level is loaded).
    Level* CurrentLevelStructure() const { return m_CurrentLevel; }
    // The variant of the current entry the next build uses.
    int LevelCounter() const { return m_LevelCounter; }
    const LevelNumbers& CurrentLevelNumber() const { return m_CurrentLevelNumber; }
    Dummy* DummyLevel() const { return m_DummyLevel; }
    bool IsFirstLaunch() const { return m_FirstLaunch; }

    void OnLevelLoaded();
    void OnLevelStarted();
    void OnLevelCompleted();
    void OnLevelFailedNoContinue();
    void OnGameReset();

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetSequence();
    void ShowDummy(bool i_Show);
    engine::SceneObject* ArenaHolder();

    Dummy* m_DummyLevel = nullptr;
    Level* m_CurrentLevel = nullptr;
    engine::SceneObject* m_CurrentLevelObject = nullptr;
    int m_LevelCounter = 0;
    LevelNumbers m_CurrentLevelNumber;
    bool m_FirstLaunch = true;
    engine::Sequence m_LevelCompleteSequence;
    bool m_EndCalled = false;
    std::vector<std::string> m_AllLevelStructures;  // arena template names, for tools
};
