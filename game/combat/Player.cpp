/*
 * Turns a screen drag into a thrown weapon during the player's turn. A press records the start
 * point, each update while it is held recomputes the launch velocity and redraws the preview, and
 * the release throws, clears the held weapon and hands the turn on by setting the state to
 * Waiting. m_IsMouseDown links the three steps, so a release without an accepted press does
 * nothing. Death and weapon spawning extend the base Character with the opponent's celebration,
 * the win camera and the hit tag.
 */
#include "combat/Player.h"

#include <glm/geometric.hpp>

#include "aiming/InputManager.h"
#include "aiming/TrajectoryManager.h"
#include "aiming/VostraStaticFunctions.h"
#include "aiming/CameraManager.h"
#include "combat/AI.h"
#include "combat/AnimatorController.h"
#include "engine/input/Pointer.h"
#include "framework/GameConfig.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "screens/HUDManager.h"
#include "screens/TrajectoryTutorial.h"
#include "services/StorageManager.h"
#include "weapons/Throwables.h"

ENGINE_REGISTER_COMPONENT(Player)

namespace {
using CorvaneSDKSlim::GameConfig;
using CorvaneSDKSlim::InputManager;
using CorvaneSDKSlim::StorageManager;

int PlayerLevel() { return StorageManager::Instance()->CurrentLevel(); }
}  // namespace

void Player::Reflect(engine::Reflector& r) { Character::Reflect(r); }

// Drag x becomes world z and drag y stays y, so throws stay in the plane x = 0. With thresholds 50
// and 250, a drag of (90, 120) is 150 long and gives strength 0.5; its direction is (0, 0.8, 0.6),
// so a force of 20 launches at (0, 8, 6). Drags at or below the lower threshold give zero
// velocity, and those past the upper one gain nothing more.
engine::Vec3 Player::LaunchVelocity(const engine::Vec2& i_DragDirection, float i_TrajectoryForce,
                                    const engine::Vec2& i_Thresholds) {
    const float distance = glm::length(i_DragDirection);
    const float strength = VostraStaticFunctions::RemapClamped(i_Thresholds.x, i_Thresholds.y, 0, 1, distance);
    // No drag has no direction: the weapon simply drops.
    const engine::Vec3 direction = engine::math::SafeNormalize(engine::Vec3(0, i_DragDirection.y, i_DragDirection.x));
    return direction * i_TrajectoryForce * strength;
}

void Player::OnEnable() {
    Character::OnEnable();
    InputManager::OnInputDown.Subscribe(this, &Player::OnInputDown);
    InputManager::OnInputUp.Subscribe(this, &Player::OnInputUp);
}

void Player::OnDisable() {
    InputManager::OnInputDown.Unsubscribe(this, &Player::OnInputDown);
    InputManager::OnInputUp.Unsubscribe(this, &Player::OnInputUp);
    // A drag cut short by the reset must not carry into the next attempt.
    m_IsMouseDown = false;
    Character::OnDisable();
}

void Player::onLevelCompleted() { Character::onLevelCompleted(); }

void Player::OnInputDown(engine::Vec2) {
    if (m_IsDead || IsUnpinnedOrGettingUp()) return;
    if (GameplayController::Instance()->CurrentGameState() != eGameplayState::PlayerTurn) return;
    m_IsMouseDown = true;
    // Read from the same source as Aim's current position, not from the event's argument, so the
    // two points can be subtracted.
    m_InitialMousePos = InputManager::Instance()->MousePosition();
}

void Player::Update() {
    CharacterUpdate();
    if (m_IsMouseDown) Aim();
}

void Player::Aim() {
    m_CurrentMousePos = InputManager::Instance()->MousePosition();
    m_DragDireciton = m_InitialMousePos - m_CurrentMousePos;
    // Same axis mapping as LaunchVelocity, so the look target lies along the launch direction.
    if (m_AnimatorController) m_AnimatorController->SetLookPositon(engine::Vec3(0, m_DragDireciton.y, m_DragDireciton.x));
    m_Distance = glm::distance(m_InitialMousePos, m_CurrentMousePos);
    const auto& config = *GameConfig::Instance();
    // The held weapon's own type wins over m_WeaponType, and a type with no configured stats falls
    // back to the default trajectory force.
    const eWeaponType weapon = m_DummyThrowable ? m_DummyThrowable->WeaponType() : m_WeaponType;
    const ThrowableProperties* stats = config.GamePlay.WeaponParameters.WeaponStats.Find(weapon);
    const float force = stats ? stats->TrajectoryForce : ThrowableProperties{}.TrajectoryForce;
    m_PushDirection = LaunchVelocity(m_DragDireciton, force, config.Player.DragDistanceThresHold);
    // The push direction is already updated here; only the preview needs a held weapon for its
    // start point.
    if (!m_DummyThrowable) return;
    const engine::Vec3 start = m_DummyThrowable->ThrowableCenter()->Position();
    // In the tutorial the preview line is hidden while the drag direction is accepted and comes
    // back as soon as it is not.
    if (PlayerLevel() == 1 && StorageManager::Instance()->WeaponSelectionTutorial()) {
        TrajectoryTutorial* tutorial = TrajectoryTutorial::Instance();
        tutorial->SetTrail(start);
        if (tutorial->IsPushDirectionCorrect(m_PushDirection)) {
            TrajectoryManager::Instance()->HideTrajectory(m_LineRenderer);
            tutorial->SetCorrectColor();
        } else {
            ShowTrajectory(start, m_PushDirection, m_LineRenderer);
            tutorial->SetStandardColor();
        }
        return;
    }
    ShowTrajectory(start, m_PushDirection, m_LineRenderer);
}

void Player::OnInputUp() {
    if (m_IsDead || IsUnpinnedOrGettingUp() || !m_IsMouseDown) return;
    if (GameplayController::Instance()->CurrentGameState() == eGameplayState::PlayerTurn) {
        m_IsMouseDown = false;
        if (m_AnimatorController) {
            m_AnimatorController->SetLookPositon(engine::Vec3(0));
            m_AnimatorController->PlayThrow();
        }
        // Throw needs m_DummyThrowable, so the pointer is cleared only afterwards. OnPlayerThrown
        // listeners run inside this call, before the state is set to Waiting below.
        Throw();
        TrajectoryManager::Instance()->HideTrajectory(m_LineRenderer);
        TrajectoryTutorial::Instance()->HideTutorial();
        GameplayController::Instance()->SetGameState(eGameplayState::Waiting);
        m_DummyThrowable = nullptr;
    }
    if (PlayerLevel() == 1) HUDManager::Instance()->SetTutorialVisibility(false);
}

void Player::Throw() {
    // Kept before the base throw, so the spin goes to the weapon that was held even if the member
    // changes meanwhile.
    Throwables* weapon = m_DummyThrowable;
    Character::Throw();
    if (!weapon) return;
    // The player's throws spin about world right.
    weapon->AddTorque(engine::math::kRight);
    OnPlayerThrown.InvokeSafe();
}

void Player::KillCharacter() {
    Character::KillCharacter();
    // The base call decides whether the fighter really dies; the opponent celebrates and the
    // camera moves only if it did.
    if (!m_IsDead) return;
    Level* level = LevelManager::Instance()->CurrentLevelStructure();
    AI* opponent = level ? level->AI() : nullptr;
    if (!opponent) return;
    opponent->Celebrate();
    CameraManager::Instance()->SetLevelWinCamTarget(opponent->CharacterCenter());
    CameraManager::Instance()->ChangeToLevelWinCam();
}

// The colour is ignored: the player answers a colour change with the happy face.
void Player::ChangeColor(const engine::Color&) { ChangeFace(kHappyFace); }

void Player::SpawnThrowable(ePoolType i_Type) {
    Character::SpawnThrowable(i_Type);
    // The player's weapons strike only the opponent.
    if (m_DummyThrowable) m_DummyThrowable->AssignTag("EnemyBodyPart");
}
