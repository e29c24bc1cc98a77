#pragma once
// Ragdoll blend timings and the per-part health table.
#include "damage/RagDollHealthDic.h"

struct RagdollParameter {
    float GetUpAnimTransitionTime = 0.05f;
    float GetUpTransitionTime = 0.05f;
    float RagdollBlendTime = 0.5f;
    RagDollHealthDic RagDollHealth;

    void Reflect(engine::Reflector& r);
};
