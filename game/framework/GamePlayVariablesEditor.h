#pragma once
// The game's tuning: faces, the ground probe, slow motion, haptics, and one record per subsystem.
#include <vector>

#include "aiming/TrajectoryPathParameter.h"
#include "combat/AiParameters.h"
#include "combat/AnimatorParameter.h"
#include "combat/RagdollParameter.h"
#include "damage/BackGroundParameter.h"
#include "damage/ObstacleParameter.h"
#include "screens/MatchMakingParameter.h"
#include "screens/TrajectoryTutorialData.h"
#include "services/HapticTypes.h"
#include "weapons/WeaponParameter.h"

namespace CorvaneSDKSlim {

class GamePlayVariablesEditor {
public:
    using RagdollParameter = ::RagdollParameter;
    using AnimatorParameter = ::AnimatorParameter;
    using TrajectoryPathParameter = ::TrajectoryPathParameter;
    using WeaponParameter = ::WeaponParameter;
    using MatchMakingParameter = ::MatchMakingParameter;
    using ObstacleParameter = ::ObstacleParameter;
    using BackGroundParameter = ::BackGroundParameter;

    bool AllowDismemberment = false;
    engine::AssetRef DeathFace;  // face textures
    std::vector<engine::AssetRef> HappyFace;
    std::vector<engine::AssetRef> SadFace;
    engine::AssetRef AnimalBiteFace;

    // The fighter's ground probe: a ray down from its centre raised by UpOffSet.
    int m_GroundLayer = 0;  // layer mask
    float UpOffSet = 0.3f;
    float RayMaxDistance = 0.4f;
    // A fighter whose simulated hips drop below this world height has left the arena for good
    // (nothing under the arenas catches it) and is knocked out.
    float FallOutHeight = -4.0f;

    bool UseSlowMo = false;
    bool ShouldLerp = false;
    float TargetScale = 0.2f;
    float TimeScaleDuration = 0.2f;
    float TimeScaleLerpSpeed = 1;

    HapticTypes SuccessFulHit = HapticTypes::Selection;
    HapticTypes BombHit = HapticTypes::Selection;
    HapticTypes CharacterDeath = HapticTypes::Selection;

    ::AiParameters AiParameters;
    RagdollParameter RagdollParameters;
    AnimatorParameter AnimatorParameters;
    TrajectoryPathParameter TrajectoryPathParameters;
    WeaponParameter WeaponParameters;
    MatchMakingParameter MatchMakingParameters;
    ObstacleParameter ObstacleParameters;
    BackGroundParameter BackgroundParameters;
    TrajectoryTutorialData TrajectoryTutorial;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
