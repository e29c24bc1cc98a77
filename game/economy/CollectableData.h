#pragma once
// The configuration of one collectable kind.
#include "economy/eCollectableType.h"
#include "engine/assets/Reflector.h"

struct CollectableData {
    int InitialValue = 0;                  // balance of a new player
    engine::AssetRef CollectableSprite;    // icon of flying icons, counters and earn messages
    engine::AssetRef ParticlesMaterial;    // earn-message particles
    engine::Vec3 ParticlesSize{1, 1, 1};   // per-axis factor on the particle size
    eCollectableType Type = eCollectableType::Coin;  // equal to its key in the table

    void Reflect(engine::Reflector& r);
};
