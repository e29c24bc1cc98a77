/*
 * Reads and writes the earn-message settings. The outer record passes its nested text and particle
 * records to the reflector, and each of them lists its own fields. The quoted names tie the fields
 * to stored data, so renaming one cuts it off from existing values.
 */
#include "economy/EarnMessageAnimData.h"

#include "engine/assets/Reflector.h"

// Fields run in stage order: the start pose, then appear, move and disappear, the last three each
// with a duration, a target and an ease.
void SimpleTextAnimData::Reflect(engine::Reflector& r) {
    r("IsShowPanel", IsShowPanel);
    r("IsShowText", IsShowText);
    r("PanelColor", PanelColor);
    r("StartScale", StartScale);
    r("StartFade", StartFade);
    r("StartOffset", StartOffset);
    r("AppearDuration", AppearDuration);
    r("AppearScale", AppearScale);
    r("AppearFade", AppearFade);
    r("AppearOffset", AppearOffset);
    r("AppearEase", AppearEase);
    r("MoveDuration", MoveDuration);
    r("MoveScale", MoveScale);
    r("MoveFade", MoveFade);
    r("MoveOffset", MoveOffset);
    r("MoveEase", MoveEase);
    r("DisappearDuration", DisappearDuration);
    r("DisappearScale", DisappearScale);
    r("DisappearFade", DisappearFade);
    r("DisappearOffset", DisappearOffset);
    r("DisappearEase", DisappearEase);
}

void EarnMessageParticlesData::Reflect(engine::Reflector& r) {
    r("ItemCost", ItemCost);
    r("MaxAmount", MaxAmount);
    r("ParticlesLifetime", ParticlesLifetime);
    r("ParticlesSize", ParticlesSize);
    r("Speed", Speed);
    r("SpawnConeAngle", SpawnConeAngle);
    r("SpawnConeRadius", SpawnConeRadius);
    r("SpawnParticlesOffset", SpawnParticlesOffset);
    r("SpawnDelay", SpawnDelay);
}

// Both nested records are kept whatever AnimMode and IsSpawnParticles say, so switching a mode off
// loses no settings.
void EarnMessageAnimData::Reflect(engine::Reflector& r) {
    r("AnimMode", AnimMode);
    r("SimpleTextAnimMode", SimpleTextAnimMode);
    r("SizeMultiplier", SizeMultiplier);
    r("IsSpawnParticles", IsSpawnParticles);
    r("Particles", Particles);
}
