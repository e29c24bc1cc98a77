/*
 * Turns time scale and freeze events into a stack of requests and drives the engine's clock from
 * the top one. Update picks the target scale in every frame, counts the top request down in
 * unscaled time and moves the engine towards the target through ApplyTimeScale. Start has to
 * record the unscaled step sizes first, because ApplyTimeScale derives its steps from them.
 */
#include "aiming/VostraTimeManager.h"

#include <algorithm>

#include "aiming/FreezeFrameEvent.h"
#include "aiming/TimeScaleEvent.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"

void VostraTimeManager::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r("NormalTimeScale", NormalTimeScale);
    r("TargetTimeScale", TargetTimeScale);
    r("LerpTimeScale", LerpTimeScale);
    r("LerpSpeed", LerpSpeed);
}

void VostraTimeManager::OnEnable() {
    // The lambdas capture this object and are registered under its pointer; OnDisable removes them
    // by the same key.
    TimeScaleEvent::Register(this, [this](TimeScaleMethods m, float s, float d, bool l, float ls, bool inf) {
        OnTimeScaleEvent(m, s, d, l, ls, inf);
    });
    FreezeFrameEvent::Register(this, [this](float d) { OnFreezeFrameEvent(d); });
}

void VostraTimeManager::OnDisable() {
    TimeScaleEvent::UnRegister(this);
    FreezeFrameEvent::UnRegister(this);
}

void VostraTimeManager::Start() { Initialization(); }

void VostraTimeManager::Initialization() {
    TargetTimeScale = NormalTimeScale;
    m_TimeScaleProperties.clear();
    // Recorded once: re-recording after a scaled step would compound the scaling.
    if (!m_Initialized) {
        m_InitialFixedDeltaTime = engine::Time::FixedDeltaTime();
        m_InitialMaximumDeltaTime = engine::Time::MaximumDeltaTime();
        m_Initialized = true;
    }
    ApplyTimeScale(NormalTimeScale);
}

// Scales from the recorded base values, never from the current ones, so repeated calls do not add
// up: with a base step of 0.02, a scale of 0.5 gives 0.01 each time.
void VostraTimeManager::ApplyTimeScale(float i_Value) {
    engine::Time::SetTimeScale(i_Value);
    // At 0 the physics step keeps its last value: a zero step would stall the fixed loop.
    if (i_Value != 0) engine::Time::SetFixedDeltaTime(m_InitialFixedDeltaTime * i_Value);
    engine::Time::SetMaximumDeltaTime(m_InitialMaximumDeltaTime * i_Value);
    CurrentTimeScale = engine::Time::TimeScale();
}

// Holds only until the next Update, which steers back to the ruling request or the normal scale.
void VostraTimeManager::SetTimeScale(float i_Value) { ApplyTimeScale(i_Value); }

void VostraTimeManager::SetTimeScale(TimeScaleParamters i_Parameters) { m_TimeScaleProperties.push_back(i_Parameters); }

void VostraTimeManager::ResetTimeScale() {
    m_TimeScaleProperties.clear();
    ApplyTimeScale(NormalTimeScale);
}

// Popping leaves the engine's scale alone until the next Update; with nothing to pop, the normal
// scale is applied at once and without a lerp.
void VostraTimeManager::Unfreeze() {
    if (m_TimeScaleProperties.empty()) {
        ResetTimeScale();
        return;
    }
    m_TimeScaleProperties.pop_back();
}

// Changes only the fallback, so a pending request keeps ruling and the new value shows once the
// stack is empty.
void VostraTimeManager::SetNormalTimeScale(float i_Value) { NormalTimeScale = i_Value; }

void VostraTimeManager::OnTimeScaleEvent(TimeScaleMethods i_Method, float i_TimeScale, float i_Duration, bool i_Lerp,
                                         float i_LerpSpeed, bool i_Infinite) {
    switch (i_Method) {
        case TimeScaleMethods::Set: SetNormalTimeScale(i_TimeScale); break;
        case TimeScaleMethods::For:
            SetTimeScale(TimeScaleParamters{i_TimeScale, i_Duration, i_Lerp, i_LerpSpeed, i_Infinite});
            break;
        case TimeScaleMethods::Reset: ResetTimeScale(); break;
        case TimeScaleMethods::Unfreeze: Unfreeze(); break;
    }
}

void VostraTimeManager::OnFreezeFrameEvent(float i_Duration) {
    // No lerp, so the next Update stops time in one step.
    SetTimeScale(TimeScaleParamters{0, i_Duration, false, 0, false});
}

void VostraTimeManager::Update() {
    const float realDelta = engine::Time::UnscaledDeltaTime();
    if (!m_TimeScaleProperties.empty()) {
        m_CurrentProperty = m_TimeScaleProperties.back();
        TargetTimeScale = m_CurrentProperty.TimeScale;
        LerpSpeed = m_CurrentProperty.LerpSpeed;
        LerpTimeScale = m_CurrentProperty.Lerp;
        // Unscaled time, because scaled time would never end a freeze. At 0.016 s per frame a
        // freeze of 0.02 s leaves 0.004, then -0.012: two frames stand still and the third moves
        // on.
        m_CurrentProperty.Duration -= realDelta;
        m_TimeScaleProperties.back() = m_CurrentProperty;
        // Popped after its scale was taken: the frame in which it runs out still applies it.
        if (m_CurrentProperty.Duration <= 0 && !m_CurrentProperty.Infinite) Unfreeze();
    } else {
        TargetTimeScale = NormalTimeScale;
    }
    if (LerpTimeScale) {
        const float from = engine::Time::TimeScale();
        // Each frame closes a share of the remaining gap: 0.016 s at speed 5 covers 8 percent. The
        // clamp keeps a long frame from overshooting the target.
        const float t = std::clamp(realDelta * LerpSpeed, 0.0f, 1.0f);
        ApplyTimeScale(from + (TargetTimeScale - from) * t);
    } else {
        ApplyTimeScale(TargetTimeScale);
    }
}

void VostraTimeManager::SlowWithDuration() {
    const auto& gameplay = CorvaneSDKSlim::GameConfig::Instance()->GamePlay;
    if (!gameplay.UseSlowMo) return;
    TimeScaleEvent::Trigger(TimeScaleMethods::For, gameplay.TargetScale, gameplay.TimeScaleDuration, gameplay.ShouldLerp,
                            gameplay.TimeScaleLerpSpeed, false);
}

void VostraTimeManager::SlowMoWithoutDuration() {
    // The target is read when the call is made, so the request holds whatever scale was being
    // aimed for at that moment.
    const float target = IsInstanceNull() ? 1.0f : Instance()->TargetTimeScale;
    TimeScaleEvent::Trigger(TimeScaleMethods::For, target, 0, false, 0, true);
}

void VostraTimeManager::ResetTimeScaleValue() { TimeScaleEvent::Trigger(TimeScaleMethods::Reset, 0, 0, false, 0, false); }

ENGINE_REGISTER_COMPONENT(VostraTimeManager)
