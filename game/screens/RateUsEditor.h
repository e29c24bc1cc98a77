#pragma once
// Rate-us settings: the levels that may ask and the moment they ask at. The master switch is
// the remote value "IsRateUsEnabled".
#include <vector>

#include "screens/ePopupMode.h"

namespace engine {
class Reflector;
}

namespace CorvaneSDKSlim {

class RateUsEditor {
public:
    std::vector<int> RateUsLevels{6, 15, 25};
    ePopupMode RateUsPopupMode = ePopupMode::LevelComplete;

    // The remote value "IsRateUsEnabled" (on unless a remote value turned it off).
    bool IsRateUsEnabled() const;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
