/*
 * Sets the fuse from GrenadeDuration; the countdown and blast are inherited.
 */
#include "weapons/GrenadeThrowable.h"

#include "weapons/WeaponParameter.h"

ENGINE_REGISTER_COMPONENT(GrenadeThrowable)

float GrenadeThrowable::FuseDuration() const { return m_Parameter().GrenadeDuration; }
