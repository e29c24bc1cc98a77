/*
 * Supplies the fuse length, read from the configuration at each call.
 */
#include "weapons/TNTThrowable.h"

#include "weapons/WeaponParameter.h"

ENGINE_REGISTER_COMPONENT(TNTThrowable)

float TNTThrowable::FuseDuration() const { return m_Parameter().TNTExplosionDuration; }
