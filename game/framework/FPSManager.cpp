/*
 * Counts frames over short windows of real time and publishes the rounded rate in static fields
 * that can be read without an instance. Each closed window gives one sample, which also feeds the
 * level average while a level is playing. OnLevelStarted clears only the level figures.
 */
#include "framework/FPSManager.h"

#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "framework/GameManager.h"

namespace CorvaneSDKSlim {

void FPSManager::Reflect(engine::Reflector& r) { r("m_UpdatesPerSecond", m_UpdatesPerSecond); }

void FPSManager::OnEnable() {
    FPSAverageLastUpdate = 0;
    m_LastFrameTime = engine::Time::RealtimeSinceStartup();
    GameManager::OnLevelStarted.Subscribe(this, &FPSManager::OnLevelStarted);
}

void FPSManager::OnDisable() { GameManager::OnLevelStarted.Unsubscribe(this, &FPSManager::OnLevelStarted); }

void FPSManager::OnLevelStarted() {
    FPSAveragePreviousLevel = 0;
    FPSTickPreviousLevel = 0;
    m_LevelSum = 0;
}

void FPSManager::Update() {
    const float now = engine::Time::RealtimeSinceStartup();
    const float delta = now - m_LastFrameTime;
    if (delta <= 0) return;
    m_LastFrameTime = now;
    m_FrameTimeSum += delta;
    ++FPSTicksLastUpdate;
    // At the default 5 a window closes once it exceeds 0.2 s: ten 21 ms frames sum to 0.21 s and
    // give 47.6, published as 48.
    if (m_FrameTimeSum <= 1.0f / m_UpdatesPerSecond) return;
    const float sample = static_cast<float>(FPSTicksLastUpdate) / m_FrameTimeSum;
    FPSAverageLastUpdate = static_cast<int>(std::lround(sample));
    FPSTicksLastUpdate = 0;
    m_FrameTimeSum = 0;
    if (GameManager::IsInstanceNull() || GameManager::Instance()->GameState != eGameState::Playing) return;
    m_LevelSum += sample;
    ++FPSTickPreviousLevel;
    // Windows weigh equally, so samples of 60 and 30 average 45. The count was just raised, so the
    // divisor is at least 1.
    FPSAveragePreviousLevel = static_cast<int>(std::lround(m_LevelSum / static_cast<float>(FPSTickPreviousLevel)));
}

}  // namespace CorvaneSDKSlim

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::FPSManager)
