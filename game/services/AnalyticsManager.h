/*
 * Concrete component behind the base's singleton, inheriting its empty hooks unchanged.
 */
#pragma once
#include "services/AnalyticsManagerBase.h"

namespace CorvaneSDKSlim {

class AnalyticsManager : public AnalyticsManagerBase {
    ENGINE_COMPONENT(AnalyticsManager)
};

}  // namespace CorvaneSDKSlim
