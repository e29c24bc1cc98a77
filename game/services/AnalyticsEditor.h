#pragma once
// Analytics service settings: the design-event service's keys and custom dimension lists and
// the social service's app id. Values are settings of the build, never part of the code.
#include <string>
#include <vector>

namespace engine {
class Reflector;
}

namespace CorvaneSDKSlim {

class AnalyticsEditor {
public:
    std::string GameAnalyticsGameKey;
    std::string GameAnalyticsSecretKey;
    std::vector<std::string> GameAnalyticsCustomDimensions01;
    std::vector<std::string> GameAnalyticsCustomDimensions02;
    std::vector<std::string> GameAnalyticsCustomDimensions03;
    std::string FacebookAppId;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
