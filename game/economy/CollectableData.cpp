/*
 * Reads or writes one kind's settings; the quoted names must match the stored data.
 */
#include "economy/CollectableData.h"

void CollectableData::Reflect(engine::Reflector& r) {
    r("InitialValue", InitialValue);
    r("CollectableSprite", CollectableSprite);
    r("ParticlesMaterial", ParticlesMaterial);
    r("ParticlesSize", ParticlesSize);
    r("Type", Type);
}
