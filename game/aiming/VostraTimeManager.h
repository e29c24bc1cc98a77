#pragma once
// Sole owner of the engine's time scale. Requests stack up; the newest one rules and only its
// real-time countdown runs, so a freeze on top of a slow motion suspends the slow motion's
// remaining time. With no request left the normal scale returns. The physics step and the
// maximum frame step are scaled with the time scale to keep physics consistent.
#include <vector>

#include "aiming/TimeScaleMethods.h"
#include "aiming/TimeScaleParamters.h"
#include "framework/Singleton.h"

class VostraTimeManager : public CorvaneSDKSlim::Singleton<VostraTimeManager> {
    ENGINE_COMPONENT(VostraTimeManager)
public:
    float NormalTimeScale = 1;
    float CurrentTimeScale = 1;  // mirror of the engine scale after the last change
    float TargetTimeScale = 1;
    bool LerpTimeScale = true;  // taken from the newest request and kept after it ends
    float LerpSpeed = 1;

    virtual void Initialization();
    virtual void ApplyTimeScale(float i_Value);
    virtual void SetTimeScale(float i_Value);
    virtual void SetTimeScale(TimeScaleParamters i_Parameters);
    virtual void ResetTimeScale();
    virtual void Unfreeze();
    virtual void SetNormalTimeScale(float i_Value);
    virtual void OnTimeScaleEvent(TimeScaleMethods i_Method, float i_TimeScale, float i_Duration, bool i_Lerp,
                                  float i_LerpSpeed, bool i_Infinite);

    // The configured slow motion, when slow motion is switched on in the configuration.
    static void SlowWithDuration();
    // An infinite request at this manager's target scale; ends with Reset or Unfreeze.
    static void SlowMoWithoutDuration();
    static void ResetTimeScaleValue();

    size_t PendingRequests() const { return m_TimeScaleProperties.size(); }

    void Reflect(engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnFreezeFrameEvent(float i_Duration);

    std::vector<TimeScaleParamters> m_TimeScaleProperties;  // newest at the back
    TimeScaleParamters m_CurrentProperty;
    float m_InitialFixedDeltaTime = 0.02f;
    float m_InitialMaximumDeltaTime = 0.3333333f;
    bool m_Initialized = false;
};
