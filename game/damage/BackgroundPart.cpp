/*
 * Works out where a layer should stand from how far the player has moved along Z since spawning.
 * Enabling reads the layer's rate from the configuration and subscribes to the spawn event, which
 * hands Track a start position and a transform to follow. Nothing here moves the layer; it only
 * answers TargetPosition.
 */
#include "damage/BackgroundPart.h"

#include "combat/Player.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"

ENGINE_REGISTER_COMPONENT(BackgroundPart)

void BackgroundPart::OnEnable() {
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    m_CurrentSpeed = config ? config->GamePlay.BackgroundParameters.BackgroundData.SpeedCoefficientOf(m_BGPart) : 0;
    Level::onPlayerSpawned.Subscribe(this, &BackgroundPart::OnPlayerSpawned);
}

void BackgroundPart::OnDisable() { Level::onPlayerSpawned.Unsubscribe(this, &BackgroundPart::OnPlayerSpawned); }

void BackgroundPart::OnPlayerSpawned(Player* i_Player) {
    if (!i_Player) return;
    Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
    const engine::Vec3 start = level ? level->PlayerPositon() : i_Player->GetTransform().Position();
    Track(i_Player->CharacterCenter(), start);
}

void BackgroundPart::Track(engine::Transform* i_PlayerCenter, const engine::Vec3& i_StartPosition) {
    m_PlayerPos = i_PlayerCenter;
    m_LastPosition = i_StartPosition;
    m_LastZ = i_StartPosition.z;
}

engine::Vec3 BackgroundPart::TargetPosition() const {
    // Without a tracked player the difference is zero and the target is the origin. With rate 0.5,
    // start z 2 and player z 6, the target z is -2.
    const float playerZ = m_PlayerPos ? m_PlayerPos->Position().z : m_LastPosition.z;
    return {0, 0, m_CurrentSpeed * (m_LastPosition.z - playerZ)};
}

void BackgroundPart::Reflect(engine::Reflector& r) { r("m_BGPart", m_BGPart); }
