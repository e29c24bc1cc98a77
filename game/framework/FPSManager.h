#pragma once
// Frame-rate statistics: a running average over short windows, and the average over the level
// being played.
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {

class FPSManager : public engine::Component {
    ENGINE_COMPONENT(FPSManager)
public:
    static inline int FPSAverageLastUpdate = 0;
    static inline int FPSTicksLastUpdate = 0;
    static inline int FPSAveragePreviousLevel = 0;
    static inline int FPSTickPreviousLevel = 0;

    void Reflect(engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnLevelStarted();

    float m_UpdatesPerSecond = 5;
    float m_LastFrameTime = 0;
    float m_FrameTimeSum = 0;
    float m_LevelSum = 0;
};

}  // namespace CorvaneSDKSlim
