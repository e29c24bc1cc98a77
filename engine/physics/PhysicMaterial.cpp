/*
 * Passes both surface values to the reflector under their data names.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/assets/Reflector.h"

namespace engine {

void PhysicMaterial::Reflect(Reflector& r) { r("friction", friction)("bounciness", bounciness); }

}  // namespace engine
