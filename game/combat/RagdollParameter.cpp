/*
 * Exposes the ragdoll blend timings and the health table to the reflector under their field names.
 */
#include "combat/RagdollParameter.h"

void RagdollParameter::Reflect(engine::Reflector& r) {
    r("GetUpAnimTransitionTime", GetUpAnimTransitionTime);
    r("GetUpTransitionTime", GetUpTransitionTime);
    r("RagdollBlendTime", RagdollBlendTime);
    r("RagDollHealth", RagDollHealth);
}
