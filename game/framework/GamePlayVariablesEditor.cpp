/*
 * Pairs each tuning field with a fixed text key through the Reflector, one call per field. Faces,
 * the ground probe, slow motion and haptics go in as single values, and the subsystem records
 * follow as whole objects.
 */
#include "framework/GamePlayVariablesEditor.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

// The keys repeat the members' exact spelling, down to the m_ prefix and UpOffSet. They are
// separate strings, so renaming a member leaves its key as it was.
void GamePlayVariablesEditor::Reflect(engine::Reflector& r) {
    r("AllowDismemberment", AllowDismemberment);
    r("DeathFace", DeathFace);
    r("HappyFace", HappyFace);
    r("SadFace", SadFace);
    r("AnimalBiteFace", AnimalBiteFace);
    r("m_GroundLayer", m_GroundLayer);
    r("UpOffSet", UpOffSet);
    r("RayMaxDistance", RayMaxDistance);
    r("FallOutHeight", FallOutHeight);
    r("UseSlowMo", UseSlowMo);
    r("ShouldLerp", ShouldLerp);
    r("TargetScale", TargetScale);
    r("TimeScaleDuration", TimeScaleDuration);
    r("TimeScaleLerpSpeed", TimeScaleLerpSpeed);
    r("SuccessFulHit", SuccessFulHit);
    r("BombHit", BombHit);
    r("CharacterDeath", CharacterDeath);
    r("AiParameters", AiParameters);
    r("RagdollParameters", RagdollParameters);
    r("AnimatorParameters", AnimatorParameters);
    r("TrajectoryPathParameters", TrajectoryPathParameters);
    r("WeaponParameters", WeaponParameters);
    r("MatchMakingParameters", MatchMakingParameters);
    r("ObstacleParameters", ObstacleParameters);
    r("BackgroundParameters", BackgroundParameters);
    r("TrajectoryTutorial", TrajectoryTutorial);
}

}  // namespace CorvaneSDKSlim
