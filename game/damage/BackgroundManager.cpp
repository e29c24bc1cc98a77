/*
 * Picks one background for the stored level and eases its layers toward their parallax targets
 * each frame. Awake collects the backgrounds; each enabling then subscribes to the game events and
 * runs ResetBG, which leaves one background active. Update moves layers only between a level start
 * and the next game reset. The reset event merely stops the drift; it is ResetBG that returns the
 * layers to the origin and chooses again.
 */
#include "damage/BackgroundManager.h"

#include "damage/Background.h"
#include "damage/BackgroundPart.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "services/StorageManager.h"

ENGINE_REGISTER_COMPONENT(BackgroundManager)

void BackgroundManager::Awake() {
    // Backgrounds are the direct children carrying one, in hierarchy order.
    engine::SceneObject& o = GetSceneObject();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (Background* b = o.GetChild(i)->GetComponent<Background>()) m_BackGrounds.push_back(b);
}

void BackgroundManager::OnEnable() {
    CorvaneSDKSlim::GameManager::OnLevelStarted.Subscribe(this, &BackgroundManager::OnLevelStarted);
    CorvaneSDKSlim::GameManager::OnGameReset.Subscribe(this, &BackgroundManager::OnGameReset);
    ResetBG();
}

void BackgroundManager::OnDisable() {
    CorvaneSDKSlim::GameManager::OnLevelStarted.Unsubscribe(this, &BackgroundManager::OnLevelStarted);
    CorvaneSDKSlim::GameManager::OnGameReset.Unsubscribe(this, &BackgroundManager::OnGameReset);
}

void BackgroundManager::ResetBG() {
    // Also keeps the modulo below from dividing by zero.
    if (m_BackGrounds.empty()) return;
    for (Background* b : m_BackGrounds) {
        for (BackgroundPart* part : b->Parts()) part->GetTransform().SetPosition(engine::Vec3(0));
        b->GetSceneObject().SetActive(false);
    }
    const int level = CorvaneSDKSlim::StorageManager::IsInstanceNull()
                          ? 1
                          : CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel();
    const int count = static_cast<int>(m_BackGrounds.size());
    // With 3 backgrounds, level 1 gives index 0 and level 4 wraps back to 0. Adding count keeps
    // the index non-negative for a level below 1: level 0 gives -1, then 2.
    m_ActiveIndex = ((level - 1) % count + count) % count;
    Background* active = m_BackGrounds[static_cast<size_t>(m_ActiveIndex)];
    active->GetSceneObject().SetActive(true);
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->SetBackgroundColor(active->m_SkyColor);
        camera->SetFogEnabled(active->m_UseFog);
        // Fog fades into the sky, so distant scenery melts into it.
        camera->SetFogColor(active->m_SkyColor);
    }
}

void BackgroundManager::Update() {
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    if (!m_CanMove || !config || !config->GamePlay.BackgroundParameters.UseParallaxEffect || m_BackGrounds.empty()) return;
    // At LerpSpeed 5 a frame of 0.02 s covers a tenth of the remaining way. The clamp stops a long
    // frame from overshooting: 0.5 s would give 2.5.
    const float t = engine::math::Clamp01(engine::Time::DeltaTime() * config->GamePlay.BackgroundParameters.LerpSpeed);
    for (BackgroundPart* part : m_BackGrounds[static_cast<size_t>(m_ActiveIndex)]->Parts()) {
        engine::Transform& tr = part->GetTransform();
        const engine::Vec3 p = tr.Position();
        tr.SetPosition(p + (part->TargetPosition() - p) * t);
    }
}
