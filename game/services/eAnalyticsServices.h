#pragma once
// Which analytics services a build uses (bit flags).
namespace CorvaneSDKSlim {

enum class eAnalyticsServices : int {
    GoogleAnalytics = 4,
    Firebase = 8,
    GameAnalytics = 16,
    Facebook = 32,
    ALL = 60,
};

constexpr bool HasAnalyticsService(eAnalyticsServices i_Set, eAnalyticsServices i_Service) {
    return (static_cast<int>(i_Set) & static_cast<int>(i_Service)) != 0;
}

}  // namespace CorvaneSDKSlim
