#pragma once
// Each weapon's pool and behaviour class, and the completeness check of the statistics table.
#include <array>
#include <string>
#include <string_view>

#include "framework/ePoolType.h"
#include "weapons/WeaponStatsDic.h"
#include "weapons/eWeaponType.h"

class WeaponCatalogue {
public:
    static constexpr int kWeaponCount = 30;
    struct Entry {
        eWeaponType Type;
        ePoolType Pool;
        std::string_view ClassName;
    };
    static const std::array<Entry, kWeaponCount>& Entries();
    // The weapon's pool; values outside the catalogue map to pool value 0.
    static ePoolType PoolOf(eWeaponType i_Type);
    static std::string_view ClassOf(eWeaponType i_Type);
    // Throws an asset error on i_File naming every weapon without a statistics row.
    static void CheckStats(const WeaponStatsDic& i_Stats, const std::string& i_File);
};
