#pragma once
// The weapon tuning shared by every family: statistics per weapon, fuses, fragment speeds, the
// animals' bite rhythm and the hit reactions a fighter plays.
#include <vector>

#include "combat/RagdollAnimatorEvent.h"
#include "weapons/AnimalHitData.h"
#include "weapons/RandomRangeValue.h"
#include "weapons/WeaponStatsDic.h"

struct WeaponParameter {
    WeaponStatsDic WeaponStats;
    float WeaponThrowTimeThreshold = 0.03f;  // contacts this soon after the release are the thrower's own
    float TorqueForce = 1000;
    float YHitOffset = 0.5f;           // upward bias of blast pushes
    float TNTExplosionDuration = 0;    // fuse of TNT and the witch bomb
    float GrenadeDuration = 1.5f;
    float ClusterGrenadeDuration = 1;
    float HomingMissleDuration = 1;    // flight before homing starts
    float SkunkExplosionDuration = 3;
    RandomRangeValue BananaFragmentPushForce;
    RandomRangeValue ShurikenFragmentPushForce;
    RandomRangeValue HolyGrenadeFramentPushForce;
    AnimalHitData ChickenData;
    AnimalHitData ChihuahuaData;
    AnimalHitData SharkData;
    std::vector<RagdollAnimatorEvent> SharkHitEvent;   // while an animal holds the fighter
    std::vector<RagdollAnimatorEvent> NormalHitEvent;  // otherwise

    void Reflect(engine::Reflector& r);
};
