#pragma once
// Tags carried by scene objects; contact handlers compare against the literal tag strings.
#include "engine/assets/EnumNames.h"

enum class eTags : int { BodyPart = 0, Throwable = 1, Ground = 2, EnemyBodyPart = 3, Obstacle = 4, Player = 5 };

ENGINE_ENUM_NAMES(eTags, BodyPart, Throwable, Ground, EnemyBodyPart, Obstacle, Player)

namespace Tags {
inline constexpr const char* BodyPart = "BodyPart";
inline constexpr const char* Throwable = "Throwable";
inline constexpr const char* Ground = "Ground";
inline constexpr const char* EnemyBodyPart = "EnemyBodyPart";
inline constexpr const char* Obstacle = "Obstacle";
inline constexpr const char* Player = "Player";
}  // namespace Tags
