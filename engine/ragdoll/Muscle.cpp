/*
 * Orders a joint's limits and marks the native ones for reapplying.
 */
#include "engine/ragdoll/Muscle.h"

#include <algorithm>

namespace engine {

void Muscle::SetLimits(float i_Min, float i_Max) {
    m_Min = std::min(i_Min, i_Max);
    m_Max = std::max(i_Min, i_Max);
    m_LimitsOn = -1;
}

}  // namespace engine
