/*
 * Checks the static helpers for weapon pools, value remapping, angles, interpolation and shuffling
 * against values worked out by hand. The helpers are called directly, without a scene; the shuffle
 * test alone depends on shared state, the engine's random generator, which it seeds first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "aiming/VostraStaticFunctions.h"
#include "engine/core/Random.h"

using VSF = VostraStaticFunctions;

TEST(VostraStaticFunctions, WeaponPoolsFollowTheCatalogueAndStrayValuesMapToPoolZero) {
    struct Case {
        int weapon;
        ePoolType pool;
    };
    const Case cases[] = {
        {0, ePoolType::KnifeThrowable},       {1, ePoolType::GrenadeThrowable},      {3, ePoolType::PhoneThrowable},
        {11, ePoolType::HomingMissileThrowable}, {12, ePoolType::RPGThrowable},     {21, ePoolType::HolyGrenadeThrowable},
        {25, ePoolType::PoisonFlaskThrowable}, {28, ePoolType::ChihuhuaThrowable},  {29, ePoolType::SharkThrowable},
        {30, ePoolType::CoinUI},               {-1, ePoolType::CoinUI},             {1000, ePoolType::CoinUI},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VSF::GetWeaponPoolTye(static_cast<eWeaponType>(c.weapon)), c.pool) << "weapon " << c.weapon;
    // Every weapon has its own pool.
    std::vector<ePoolType> pools;
    // Sorting brings equal pools together, so finding no equal neighbours proves that the 30
    // weapons have 30 different pools.
    for (int w = 0; w < 30; ++w) pools.push_back(VSF::GetWeaponPoolTye(static_cast<eWeaponType>(w)));
    std::sort(pools.begin(), pools.end());
    EXPECT_EQ(std::adjacent_find(pools.begin(), pools.end()), pools.end());
}

TEST(VostraStaticFunctions, RemapClampedHoldsTheEndsAndIsLinearBetween) {
    struct Case {
        float v, expected;
    };
    // Between the ends the result is (v - 20) / 280: 160 gives 140 / 280 = 0.5 and 90 gives 70 /
    // 280 = 0.25.
    const Case cases[] = {{160, 0.5f}, {10, 0}, {20, 0}, {300, 1}, {1000, 1}, {90, 0.25f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(VSF::RemapClamped(20, 300, 0, 1, c.v), c.expected) << c.v;
    // Without the clamp, values run past the end: 560 / 280 = 2.
    EXPECT_FLOAT_EQ(VSF::Remap(20, 300, 0, 1, 580), 2.0f);
    EXPECT_FLOAT_EQ(VSF::RemapClamped(0, 1, 10, 20, 0.25f), 12.5f);
}

TEST(VostraStaticFunctions, AngleToVector3LiesInTheDuelPlane) {
    // The angle is in degrees, from +z towards +y: cos 130 = -0.643 goes to z and sin 130 = 0.766
    // to y.
    const engine::Vec3 v = VSF::AngleToVector3(130);
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_NEAR(v.y, 0.766f, 1e-3f);
    EXPECT_NEAR(v.z, -0.643f, 1e-3f);
    EXPECT_NEAR(VSF::AngleToVector3(90).y, 1, 1e-6f);
    EXPECT_NEAR(VSF::AngleToVector3(0).z, 1, 1e-6f);
    // The way back yields radians, so its result needs converting before it goes into
    // AngleToVector3.
    EXPECT_FLOAT_EQ(VSF::Vector3ToAngle(0, 1), engine::math::kPi / 2);
}

TEST(VostraStaticFunctions, ExponentialInterpolationRoundTrips) {
    // Equal steps multiply instead of add: halfway from 1 to 100 is 1 * 100^0.5 = 10.
    EXPECT_FLOAT_EQ(VSF::Eerp(1, 100, 0.5f), 10);
    EXPECT_NEAR(VSF::InverseEerp(1, 100, 10), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(VSF::Lerp(2, 4, 0.25f), 2.5f);
}

TEST(VostraStaticFunctions, Shuffle2KeepsEveryItemAndReachesEveryOrder) {
    engine::Random::Seed(11);
    std::map<std::vector<int>, int> orders;
    for (int run = 0; run < 600; ++run) {
        std::vector<int> v{1, 2, 3};
        VSF::Shuffle2(v);
        ++orders[v];
    }
    // Three items have 3! = 6 orders, about 100 runs each. A lost or doubled item would show up as
    // a further key.
    ASSERT_EQ(orders.size(), 6u);
    for (auto& [order, count] : orders) EXPECT_GT(count, 60) << "an order is far too rare";
    std::vector<int> empty;
    VSF::Shuffle2(empty);
    std::vector<int> one{7};
    VSF::Shuffle2(one);
    EXPECT_EQ(one, std::vector<int>{7});
}
