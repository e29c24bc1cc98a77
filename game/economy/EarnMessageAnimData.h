/*
 * Holds plain settings for the message's text and its optional particles. EarnMessageAnimData is
 * the outer record: it selects a mode and contains the other two by value, so copying it copies
 * everything.
 */
#pragma once
// The floating "+amount" message shown where a collectable was earned.

#include "economy/eCollectableAnimTypes.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Reflector;
}

// A start pose followed by three timed stages. Defaults are zero and both switches are off, so a
// usable record has to be filled from data.
struct SimpleTextAnimData {
    bool IsShowPanel = false;
    bool IsShowText = false;
    engine::Color PanelColor;
    float StartScale = 0;
    float StartFade = 0;
    float StartOffset = 0;
    float AppearDuration = 0;
    float AppearScale = 0;
    float AppearFade = 0;
    float AppearOffset = 0;
    engine::Ease AppearEase = engine::Ease::Linear;
    float MoveDuration = 0;
    float MoveScale = 0;
    float MoveFade = 0;
    float MoveOffset = 0;
    engine::Ease MoveEase = engine::Ease::Linear;
    float DisappearDuration = 0;
    float DisappearScale = 0;
    float DisappearFade = 0;
    float DisappearOffset = 0;
    engine::Ease DisappearEase = engine::Ease::Linear;

    void Reflect(engine::Reflector& r);
};

// Nothing here orders the min and max pairs or limits their range; the data must supply sensible
// values.
struct EarnMessageParticlesData {
    float ItemCost = 0;
    float MaxAmount = 0;
    engine::Vec2 ParticlesLifetime{0, 0};  // min, max
    engine::Vec2 ParticlesSize{0, 0};      // min, max
    engine::Vec2 Speed{0, 0};              // min, max
    float SpawnConeAngle = 0;
    float SpawnConeRadius = 0;
    engine::Vec3 SpawnParticlesOffset{0, 0, 0};
    float SpawnDelay = 0;

    void Reflect(engine::Reflector& r);
};

struct EarnMessageAnimData {
    // This is the selector; SimpleTextAnimMode below, despite its name, holds the settings for the
    // text mode.
    eCollectableEarnMessageAnimMode AnimMode = eCollectableEarnMessageAnimMode::SimpleText;
    SimpleTextAnimData SimpleTextAnimMode;
    // Starts at 1, the neutral factor, unlike the zeros of the nested records.
    float SizeMultiplier = 1;
    bool IsSpawnParticles = false;
    EarnMessageParticlesData Particles;

    void Reflect(engine::Reflector& r);
};
