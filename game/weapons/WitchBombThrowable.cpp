/*
 * Registers the bomb and reads its fuse from the shared tuning, so changing TNTExplosionDuration
 * changes this weapon too.
 */
#include "weapons/WitchBombThrowable.h"

#include "weapons/WeaponParameter.h"

ENGINE_REGISTER_COMPONENT(WitchBombThrowable)

float WitchBombThrowable::FuseDuration() const { return m_Parameter().TNTExplosionDuration; }
