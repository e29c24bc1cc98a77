#pragma once
// Weapon type to its statistics; the configuration holds one entry per weapon.
#include "framework/SerializedDictionary.h"
#include "weapons/ThrowableProperties.h"
#include "weapons/eWeaponType.h"

extern template class SerializedDictionary<eWeaponType, ThrowableProperties>;

class WeaponStatsDic : public SerializedDictionary<eWeaponType, ThrowableProperties> {
public:
    using SerializedDictionary::SerializedDictionary;
};
