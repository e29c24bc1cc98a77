/*
 * Hands the throw settings to the reflector under fixed names; AI reads the fields for its wind-up
 * and random shots.
 */
#include "combat/AiParameters.h"

#include "engine/assets/Reflector.h"

void AiParameters::Reflect(engine::Reflector& r) {
    r("ThrowDuration", ThrowDuration);
    r("CorrectShotProbability", CorrectShotProbability);
    r("PossibleAngleChecks", PossibleAngleChecks);
    r("PossibleForceValueChecks", PossibleForceValueChecks);
    r("BeginnerAngles", BeginnerAngles);
    r("BeginnerForce", BeginnerForce);
}
