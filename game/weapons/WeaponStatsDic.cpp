/*
 * Emits the single dictionary instantiation that the header declares extern, so other sources link
 * to it.
 */
#include "weapons/WeaponStatsDic.h"

template class SerializedDictionary<eWeaponType, ThrowableProperties>;
