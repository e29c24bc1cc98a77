#pragma once
// General settings: the culture number formatting is fixed to, and the app's store and
// attribution identifiers (settings of the build, never part of the code).
#include <string>

namespace engine {
class Reflector;
}

namespace CorvaneSDKSlim {

class GeneralEditor {
public:
    bool SetSpecificCulture = true;
    std::string CultureName = "en-US";
    std::string AppStoreId;
    std::string GooglePlayId;
    std::string AppsFlyerId;
    std::string AdjustId;
    std::string AppMetricaId;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
