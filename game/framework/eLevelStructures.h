/*
 * Gives fourteen arenas consecutive zero-based values and passes the same names to the engine's
 * enum-name macro.
 */
#pragma once
// The arenas, each an index into the configuration's list of level structures.
#include "engine/assets/EnumNames.h"

// The value is one less than the number in the name: Level_Structure_1 is 0 and Level_Structure_14
// is 13. Renumbering an entry changes which list element it selects.
enum class eLevelStructures : int {
    Level_Structure_1 = 0,
    Level_Structure_2 = 1,
    Level_Structure_3 = 2,
    Level_Structure_4 = 3,
    Level_Structure_5 = 4,
    Level_Structure_6 = 5,
    Level_Structure_7 = 6,
    Level_Structure_8 = 7,
    Level_Structure_9 = 8,
    Level_Structure_10 = 9,
    Level_Structure_11 = 10,
    Level_Structure_12 = 11,
    Level_Structure_13 = 12,
    Level_Structure_14 = 13,
};

ENGINE_ENUM_NAMES(eLevelStructures, Level_Structure_1, Level_Structure_2, Level_Structure_3, Level_Structure_4,
                  Level_Structure_5, Level_Structure_6, Level_Structure_7, Level_Structure_8, Level_Structure_9,
                  Level_Structure_10, Level_Structure_11, Level_Structure_12, Level_Structure_13, Level_Structure_14)
