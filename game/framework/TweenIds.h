#pragma once
// Tween ids with a meaning to the game. Tweens carrying one of the survival ids outlive a game or
// level reset; every other tween is killed (not completed) by the reset.
#include <vector>

namespace CorvaneSDKSlim {

struct TweenIdsBase {
    static constexpr int RateUsRays = -100;
    static constexpr int NoKillOnReset = -90;
    static constexpr int Default = -80;
};

struct TweenIds : TweenIdsBase {
    static constexpr int Example = 1;

    // The base list (-100, -90) followed by the game's (1), built once.
    static const std::vector<int>& SurvivalList() {
        static const std::vector<int> list = [] {
            std::vector<int> ids{RateUsRays, NoKillOnReset};
            ids.push_back(Example);
            return ids;
        }();
        return list;
    }
};

}  // namespace CorvaneSDKSlim
